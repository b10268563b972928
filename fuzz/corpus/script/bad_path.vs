# exit: 2
# stderr: bad_path.vs:4: Lamp.colour: Lamp has no field or property colour
start
expect Lamp.colour == (1, 1, 1, 1)
