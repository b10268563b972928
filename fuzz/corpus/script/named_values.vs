player
start
remember a = pref int "coins"
remember b = $a + 40 - 2
finger 0 down 40 40
finger 1 down Lamp.Toggle
finger 1 up Lamp.Toggle
finger 0 up 40 40
tap at object "Cover"
expect trace "tap at" "Cover"
expect object "Arm".euler == (315, 0, 0)
expect pref int "coins" == $b + 1
