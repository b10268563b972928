# exit: 0
# stderr: 21 passed, 0 failed
# Every command the core offers, on the bench scene.
pref set int "Coins" 40          # before start: straight into the store
random 4
start
expect scene == "Bench"
expect trace "scene load 0 \"Bench\""
expect pref int Coins == 40
call BenchGadget#0.Roll
expect BenchGadget#0.count == 4
call BenchGadget#0.Add 3
call object "Root".BenchGadget.Add 0
call object "Lamp".Toggle                # the one component of the object with that operation
call object "Lamp".Lamp.Toggle
call BenchGadget#1.Point object "Lamp"
call BenchGadget#0.SetMode Busy
call BenchGadget#0.Rename "with \"quotes\""
call BenchGadget#0.Say
expect trace "log info \"said \\\"with \\\"quotes\\\"\\\"\""
expect no-trace "said"
set BenchGadget#0.values[*] 9
expect BenchGadget#0.values[*] == 9
set Lamp.level 0.25
expect Lamp.level <= 0.25
expect BenchGadget#0.mode == Busy
expect BenchGadget#1.target.name == "Lamp"
expect BenchGadget#1.target == Lamp           # an object and its component name the same thing
expect BenchGadget#0.peer != BenchGadget#0
expect BenchGadget#0.values[0] == BenchGadget#0.values[2]
repeat 2
  call BenchGadget#0.Bump
  repeat 2
    frames 1
  end
end
expect static BenchGadget.total == 2
call BenchGadget#0.Later
wait 0.5
expect BenchGadget#0.on == false
until BenchGadget#0.on == true within 1
call BenchGadget#0.Store
expect pref int "Count" == 9
expect pref has Count
pref delete Coins
expect pref missing Coins
press Lamp.Toggle
expect Lamp.lit == true
expect pressable Lamp.Toggle true
print BenchGadget#0.values[*]
