# What the battery bench refuses, played by pointer: a new cell thrown before its turn, drops
# outside the bin and outside the cell's bay (the cell goes back, nothing counts), and a cell
# fitted a second time. Only the part the bench has selected throws or fits, so the tray count
# stays between 0 and the number of old cells.
start Bench
pointer down object "Screw0"
pointer up object "Screw0"
until static Damage_part.INDEX == 1 within 1.1
# The first new cell is the bench's recorded one: every step switches it on, early as it is.
expect object "NewCell0".MeshCollider.enabled == true
pointer down object "NewCell0"
expect object "NewCell0".Replace_Damage_Part.isDragging == true
frames 1
expect BenchGuide.line.text == "NOT YET: PUT IT BACK AND FOLLOW THE STEPS"
pointer move object "RecycleBin"
frames 3
expect static Damage_part.tray_index == 0
expect static Damage_part.INDEX == 1
expect object "OldCell0".position == (-1.15, 0.23, 2.1)
expect object "Screw1".MeshCollider.enabled == true
expect object "NewCell0".Replace_Damage_Part.isDragging == true
pointer up object "RecycleBin"
expect object "NewCell0".position == (-1.15, 0.23, 2.1)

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

# Let go on the bench, away from the bin: the new cell goes back and the tray stays in view.
pointer down object "NewCell0"
wait 1
pointer move 700 640
pointer move 640 660
expect object "NewCell0".position != (-1.15, 0.23, 2.1)
pointer up 640 660
expect object "NewCell0".position == (-1.15, 0.23, 2.1)
expect static Damage_part.tray_index == 0
expect static Damage_part.INDEX == 6
expect object "OldCell0".position == (-1.15, 0.23, 2.1)
wait 2
expect object "RecyclingTray".position == (1.3, 0, 1.5)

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

# In its fitting phase, held by its end and let go far from its bay: back, and nothing counts.
pointer down object "NewCell1" 0 90
expect object "NewCell1".Replace_Damage_Part.isDragging == true
expect static Damage_part.tray_index == 2
pointer move 640 660
pointer up 640 660
expect object "NewCell1".position == (-0.35, 0.23, 2.1)
expect static Damage_part.tray_index == 2
expect static Damage_part.INDEX == 8

pointer down object "NewCell1"
pointer up object "NewCell1"
expect static Damage_part.tray_index == 1
pointer down object "OldCell1"
pointer up object "OldCell1"
until static Damage_part.INDEX == 6 within 1.1
pointer down object "NewCell0"
pointer up object "NewCell0"
expect static Damage_part.tray_index == 0
expect static Damage_part.INDEX == 5
# The end of the tray's return switches the fitted cell on again; fitting it once more is refused.
wait 1.1
expect object "NewCell0".MeshCollider.enabled == true
pointer down object "NewCell0" 0 90
pointer move object "NewCell0"
expect object "NewCell0".Replace_Damage_Part.isDragging == true
expect static Damage_part.tray_index == 0
expect static Damage_part.INDEX == 5
pointer up object "NewCell0"
expect object "NewCell0".position == (-1.15, 0.23, 2.1)
expect object "RecyclingTray".position == (1.3, 0, -0.2)
