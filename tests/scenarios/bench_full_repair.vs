# The battery bench played through by pointer from the menu: four screws out with the driver for
# one real second each, the cover pried open, each swollen cell desoldered and its new cell dragged
# into the recycling bin (old cells onto the tray's slots in order, the tray in and out), then
# everything back in reverse, the success message, and home to the menu.
start
expect scene == "MainMenu"
press BenchTrip.Enter
frames 1
expect scene == "Bench"
expect static BenchTrip.came_from == "MainMenu"
expect static Damage_part.INDEX == 0
expect static Damage_part.IsAssembling == false
expect object "OldCell0".MeshRenderer.material == "Bench_CellDamage"
expect BenchGuide.line.text == "UNSCREW THE COVER: TAP THE MARKED SCREW (1 OF 4)"
expect object "Marker".active == true
expect object "RecyclingTray".position == (1.3, 0, -0.2)

# The first screw: the driver stands on it for one second of real time.
pointer down object "Screw0"
expect object "Screwdriver".active == true
expect object "Screwdriver".parent.name == "Screw0"
expect object "Screwdriver".position == object "Screw0".position
expect object "Screw0".MeshCollider.enabled == false
expect trace "sound \"Screwdriver\""
pointer up object "Screw0"
wait 0.9
expect object "Screwdriver".active == true
expect static Damage_part.INDEX == 0
wait 0.1
expect object "Screwdriver".active == false
expect object "Screwdriver".parent == null
expect static Damage_part.INDEX == 1
expect object "Screw0".MeshRenderer.material == "Bench_ScrewGhost"
expect object "OldCell0".MeshRenderer.material == "Bench_CellBurnt"
expect object "Screw1".MeshCollider.enabled == true
frames 1
expect BenchGuide.line.text == "UNSCREW THE COVER: TAP THE NEXT SCREW (2 OF 4)"

pointer down object "Screw1"
pointer up object "Screw1"
until static Damage_part.INDEX == 2 within 1.1
pointer down object "Screw2"
pointer up object "Screw2"
until static Damage_part.INDEX == 3 within 1.1
pointer down object "Screw3"
pointer up object "Screw3"
until static Damage_part.INDEX == 4 within 1.1
frames 1
expect BenchGuide.line.text == "TAP THE EDGE OF THE COVER TO PRY IT OPEN"
pointer down object "Cover"
expect object "PryTool".active == true
pointer up object "Cover"
until static Damage_part.INDEX == 5 within 1.1
expect object "Cover".MeshRenderer.material == "Bench_CoverGhost"
pointer down object "OldCell0"
expect object "SolderingIron".active == true
pointer up object "OldCell0"
until static Damage_part.INDEX == 6 within 1.1
expect object "OldCell0".MeshRenderer.material == "Bench_CellGhost"
frames 1
expect BenchGuide.line.text == "DRAG THE LEFT CELL INTO THE GREEN RECYCLING BIN"

# Grabbing the new cell brings the tray in; the bin throws the old cell onto slot 0.
pointer down object "NewCell0"
expect object "NewCell0".Replace_Damage_Part.isDragging == true
expect BenchGuide.line.text == "DROP IT INTO THE GREEN RECYCLING BIN"
wait 1
expect object "RecyclingTray".position == (1.3, 0, 1.5)
pointer move object "RecycleBin"
until static Damage_part.tray_index == 1 within 0.1
expect object "OldCell0".position == object "Slot0".position
expect object "NewCell0".position == (-1.15, 0.23, 2.1)
expect static Damage_part.INDEX == 7
pointer up object "RecycleBin"
expect object "NewCell0".position == (-1.15, 0.23, 2.1)
expect object "RecyclingTray".position == (1.3, 0, 1.5)

pointer down object "OldCell1"
pointer up object "OldCell1"
until static Damage_part.INDEX == 8 within 1.1
pointer down object "NewCell1"
wait 1
pointer move object "RecycleBin"
until static Damage_part.tray_index == 2 within 0.1
expect object "OldCell1".position == object "Slot1".position
# Past the last part the sequence turns: the new cell stays selected for fitting.
expect static Damage_part.IsAssembling == true
expect static Damage_part.INDEX == 8
expect trace "log info \"catch\""
pointer up object "RecycleBin"
# The tray goes out and comes back in two seconds after the last throw.
wait 1.1
expect object "RecyclingTray".position == (1.3, 0, -0.2)
wait 2
expect object "RecyclingTray".position == (1.3, 0, 1.5)
expect BenchGuide.line.text == "PRESS THE NEW CELL INTO ITS BAY: DRAG IT ONTO THE MARK"

# Fitting back in reverse: the new cells pressed home, the old cells sealed where they lie.
pointer down object "NewCell1"
expect static Damage_part.tray_index == 1
expect static Damage_part.INDEX == 7
pointer up object "NewCell1"
pointer down object "OldCell1"
pointer up object "OldCell1"
until static Damage_part.INDEX == 6 within 1.1
pointer down object "NewCell0" 0 40
pointer move object "NewCell0"
expect static Damage_part.tray_index == 0
expect static Damage_part.INDEX == 5
pointer up object "NewCell0"
wait 1.05
expect object "RecyclingTray".position == (1.3, 0, -0.2)
pointer down object "OldCell0"
pointer up object "OldCell0"
until static Damage_part.INDEX == 4 within 1.1
frames 1
expect BenchGuide.line.text == "TAP THE COVER TO CLOSE THE PACK"
pointer down object "Cover"
pointer up object "Cover"
until static Damage_part.INDEX == 3 within 1.1
pointer down object "Screw3"
pointer up object "Screw3"
until static Damage_part.INDEX == 2 within 1.1
pointer down object "Screw2"
pointer up object "Screw2"
until static Damage_part.INDEX == 1 within 1.1
pointer down object "Screw1"
pointer up object "Screw1"
until static Damage_part.INDEX == 0 within 1.1
expect object "Success".active == false
pointer down object "Screw0"
pointer up object "Screw0"
until static Damage_part.INDEX == -1 within 1.1
frames 1
expect object "Success".active == true
expect BenchGuide.line.text == "ALL DONE!"
expect object "Marker".active == false
# The old cells leave in the tray as it slides away, each on its slot.
expect object "OldCell0".position == object "Slot0".position
expect object "OldCell1".position == object "Slot1".position
expect object "OldCell0".position == (1.06, 0.215, -0.2)
expect trace "sound \"Success\""
press BenchTrip.Leave#1
frames 1
expect scene == "MainMenu"
