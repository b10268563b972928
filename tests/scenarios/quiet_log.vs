# The bench's log line of its part index is written when the index moves, not every frame:
# three seconds at the bench with nothing done write it once.
player
start
press BenchTrip.Enter
frames 1
expect scene == "Bench"
wait 3
expect trace "log info \"index::::::::::0\""
expect no-trace "index::::::::::"
