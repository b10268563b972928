# exit: 1
# stderr: press_inactive.vs:5: expected a pressable Lamp.Toggle, got an inactive lamp
start
set object "Lamp".active false
press Lamp.Toggle
