# The bench shows where the pack stands: a tap on a part that is not the marked one is answered
# on the instruction line, the old cells ride in the tray as it slides out and back, and the
# screws driven back in and the cover shut look as they did before they were worked on.
player
start
press BenchTrip.Enter
frames 1
expect scene == "Bench"

# The third screw while the first is marked: answered, and nothing turns.
pointer down object "Screw2"
pointer up object "Screw2"
frames 1
expect BenchGuide.line.text == "NOT THAT ONE: TAP THE PART IN THE YELLOW RING"
expect object "Screwdriver".active == false
expect static Damage_part.INDEX == 0
wait 1.6
expect BenchGuide.line.text == "UNSCREW THE COVER: TAP THE MARKED SCREW (1 OF 4)"

pointer down object "Screw0"
pointer up object "Screw0"
until static Damage_part.INDEX == 1 within 1.1
expect object "Screw0".MeshRenderer.material == "Bench_ScrewGhost"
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
expect object "Cover".MeshRenderer.material == "Bench_CoverGhost"
pointer down object "OldCell0"
pointer up object "OldCell0"
until static Damage_part.INDEX == 6 within 1.1
pointer down object "NewCell0"
wait 1
pointer move object "RecycleBin"
until static Damage_part.tray_index == 1 within 0.1
pointer up object "RecycleBin"
pointer down object "OldCell1"
pointer up object "OldCell1"
until static Damage_part.INDEX == 8 within 1.1
pointer down object "NewCell1"
wait 1
pointer move object "RecycleBin"
until static Damage_part.tray_index == 2 within 0.1
pointer up object "RecycleBin"

# The tray slides out after the last throw and back two seconds later, with both cells in it.
wait 1.1
expect object "RecyclingTray".position == (1.3, 0, -0.2)
expect object "OldCell0".position == object "Slot0".position
expect object "OldCell1".position == object "Slot1".position
wait 2
expect object "RecyclingTray".position == (1.3, 0, 1.5)
expect object "OldCell0".position == object "Slot0".position
expect object "OldCell1".position == object "Slot1".position

# Back together: the new cells in, the old ones sealed on the tray, the cover, the screws.
pointer down object "NewCell1" 0 40
pointer move object "NewCell1"
until static Damage_part.INDEX == 7 within 0.2
pointer up object "NewCell1"
pointer down object "OldCell1"
pointer up object "OldCell1"
until static Damage_part.INDEX == 6 within 1.1
expect object "OldCell1".MeshRenderer.material == "Bench_CellBurnt"
pointer down object "NewCell0" 0 40
pointer move object "NewCell0"
until static Damage_part.INDEX == 5 within 0.2
pointer up object "NewCell0"
pointer down object "OldCell0"
pointer up object "OldCell0"
until static Damage_part.INDEX == 4 within 1.1
pointer down object "Cover"
pointer up object "Cover"
until static Damage_part.INDEX == 3 within 1.1
expect object "Cover".MeshRenderer.material == "Bench_Cover"
pointer down object "Screw3"
pointer up object "Screw3"
until static Damage_part.INDEX == 2 within 1.1
expect object "Screw3".MeshRenderer.material == "Bench_Screw"
pointer down object "Screw2"
pointer up object "Screw2"
until static Damage_part.INDEX == 1 within 1.1
pointer down object "Screw1"
pointer up object "Screw1"
until static Damage_part.INDEX == 0 within 1.1
pointer down object "Screw0"
pointer up object "Screw0"
until static Damage_part.INDEX == -1 within 1.1
frames 1
expect BenchGuide.line.text == "ALL DONE!"
expect object "Screw0".MeshRenderer.material == "Bench_Screw"
expect object "Screw1".MeshRenderer.material == "Bench_Screw"
expect object "Screw2".MeshRenderer.material == "Bench_Screw"
expect object "Cover".MeshRenderer.material == "Bench_Cover"
# The tray leaves with the old cells in it once the last new cell is in.
expect object "RecyclingTray".position == (1.3, 0, -0.2)
expect object "OldCell0".position == object "Slot0".position
expect object "OldCell1".position == object "Slot1".position
