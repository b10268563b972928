# The bench reached from the workshop: walk up to the battery bench by the wall, its control
# appears and opens the bench scene; home leads back to the workshop. Left after every cell was
# thrown (the sequence turned, the tray full), a second visit in the same run starts over at the
# first screw in the removal direction with an empty tray.
start Level
expect object "BenchPrompt".active_in_tree == false
goto object "BatteryBench"
frames 1
expect object "BenchPrompt".active_in_tree == true
aim away
frames 1
expect object "BenchPrompt".active_in_tree == false
goto object "BatteryBench"
# The workshop's opening overlay takes presses for its first two seconds.
wait 2.1
press BenchTrip.Enter
frames 1
expect scene == "Bench"
expect static BenchTrip.came_from == "Level"

pointer down object "Screw0"
pointer up object "Screw0"
until static Damage_part.INDEX == 1 within 1.1
pointer down object "Screw1"
pointer up object "Screw1"
until static Damage_part.INDEX == 2 within 1.1
pointer down object "Screw2"
pointer up object "Screw2"
until static Damage_part.INDEX == 3 within 1.1
pointer down object "Screw3"
pointer up object "Screw3"
until static Damage_part.INDEX == 4 within 1.1
pointer down object "Cover"
pointer up object "Cover"
until static Damage_part.INDEX == 5 within 1.1
pointer down object "OldCell0"
pointer up object "OldCell0"
until static Damage_part.INDEX == 6 within 1.1
pointer down object "NewCell0"
pointer move object "RecycleBin"
until static Damage_part.tray_index == 1 within 0.1
pointer up object "RecycleBin"
pointer down object "OldCell1"
pointer up object "OldCell1"
until static Damage_part.INDEX == 8 within 1.1
pointer down object "NewCell1"
pointer move object "RecycleBin"
until static Damage_part.tray_index == 2 within 0.1
pointer up object "RecycleBin"
expect static Damage_part.IsAssembling == true

press BenchTrip.Leave#0
frames 1
expect scene == "Level"
goto object "BatteryBench"
wait 2.1
press BenchTrip.Enter
frames 1
expect scene == "Bench"
expect static Damage_part.INDEX == 0
expect static Damage_part.tray_index == 0
expect static Damage_part.IsAssembling == false
expect object "Screw0".MeshCollider.enabled == true
expect object "NewCell1".MeshCollider.enabled == false
expect object "OldCell0".position == (-1.15, 0.23, 2.1)
expect BenchGuide.line.text == "UNSCREW THE COVER: TAP THE MARKED SCREW (1 OF 4)"
pointer down object "Screw0"
pointer up object "Screw0"
until static Damage_part.INDEX == 1 within 1.1
expect static Damage_part.IsAssembling == false
expect object "Screw1".MeshCollider.enabled == true
press BenchTrip.Leave#0
frames 1
expect scene == "Level"
