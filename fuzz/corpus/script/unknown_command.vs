# exit: 2
# stderr: unknown_command.vs:5: unknown command jump
# stderr: 0 passed, 0 failed
start
jump 3
