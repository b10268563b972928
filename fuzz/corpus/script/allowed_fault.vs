# exit: 0
# stderr: 1 passed, 0 failed
start
allow faults
call BenchGadget#0.Crash
expect trace "log error \"fault in BenchGadget.Crash: index 99 out of range (size 3)\""
