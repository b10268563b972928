# exit: 2
# stderr: random_range.vs:5: forced random value 9 is outside the draw's range [1, 7) (forced at line 4)
start
random 9
call BenchGadget#0.Roll
