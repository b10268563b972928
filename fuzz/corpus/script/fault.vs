# exit: 1
# stderr: fault in BenchGadget.Crash: index 99 out of range (size 3)
# stderr: 1 passed, 1 failed
start
call BenchGadget#0.Crash
expect BenchGadget#0.values[0] == 1
