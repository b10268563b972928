# exit: 2
# stderr: bad_control.vs:4: bad control Lamp.Switch: Lamp has no operation Switch
start
press Lamp.Switch
