# Aiming at the radio as a newcomer does: the view follows a drag as far as the drag goes,
# whether slow or quick, a short drag moves it too, a drag up the screen moves the view up, and
# a drag in rotate mode turns the radio about the axes a hand would turn it. The move/rotate
# switch shows the mode the view is in.
player
pref set int "cleaned" 1
pref set int "coins" 100
random 1
start Level
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
wait 4.1
press CloseButton.Close
expect object "Camera2nd".position == (0, 1.7614, 2.2525)

# A 12-pixel drag, most of it spent before the drag begins, moves the view by all of it.
drag 12 0 6
expect object "Camera2nd".position == (0.0083, 1.7614, 2.2525)
drag -12 0 6
expect object "Camera2nd".position == (0, 1.7614, 2.2525)

# Right and down the screen to the knob: slowly, back, then in one flick, the same way.
drag 166 -150 60
frames 3
expect LevelSceneController.currentPrefab.hit_Intteractforbtn.object == LevelSceneController.currentPrefab.parts[0].part
expect object "Camera2nd".position == (0.1149, 1.6715, 2.2006)
drag -166 150 60
expect object "Camera2nd".position == (0, 1.7614, 2.2525)
drag 166 -150 3
frames 3
expect LevelSceneController.currentPrefab.hit_Intteractforbtn.object == LevelSceneController.currentPrefab.parts[0].part
expect LevelSceneController.InteractButton.active == true

# Rotate mode: across turns it about the upright, its front to the right; up tips its front up.
expect LevelSceneController.ISmoveisroatebtn.target_image.sprite == "Icon_Move"
press LevelSceneController.IsRotate_Ismove
expect LevelSceneController.ISmoveisroatebtn.target_image.sprite == "Icon_Rotate"
drag 100 0 5
expect LevelSceneController.currentPrefab.euler == (0, 346.037, 0)
press LevelSceneController.On_ClickResetRotation
wait 3.1
drag 0 100 5
expect LevelSceneController.currentPrefab.euler == (13.963, 0, 0)
