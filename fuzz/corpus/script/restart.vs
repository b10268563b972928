# exit: 0
# The store survives a kill; statics and scene state start afresh.
start
call BenchGadget#0.Bump
call BenchGadget#0.Store
expect static BenchGadget.total == 1
restart Yard
expect scene == "Yard"
expect pref int Count == 1
expect static BenchGadget.total == 0
expect trace "scene load 1 \"Yard\""
restart
random 2 3
call BenchGadget#0.Roll
expect BenchGadget#0.count == 2
restart                                  # the undrawn 3 is still forced
expect BenchGadget#0.count == 0
call BenchGadget#0.Roll
expect BenchGadget#0.count == 3
