# Garbage seen from farther than the player reaches gets no CLEAN control; "COME CLOSER TO CLEAN"
# under the crosshair says why, and goes once the player has walked up to it.
player
start Level
wait 2.1
# Turning toward the carton from the door, the crosshair comes onto it from afar.
try walk object "Cardboard" within 0.6
frames 3
expect ReachPrompt.prompt.active_in_tree == true
expect ReachPrompt.prompt.child[0].Label.text == "COME CLOSER TO CLEAN"
shot garbage_too_far
walk object "Cardboard"
frames 2
expect ReachPrompt.prompt.active == false
expect LevelUIController.IntractClean_btn.active == true
shot garbage_in_reach
press LevelSceneController.On_Click_InteractClean
expect LevelSceneController.TotalGarbages == 6
