# exit: 1
# stderr: wrong_value.vs:6: expected Lamp.level == 0.7, got 0.5
# stderr: 1 passed, 1 failed
start
expect Lamp.level == 0.5
expect Lamp.level == 0.7
expect Lamp.level == 0.9  # never reached: the run stops at the first failure
