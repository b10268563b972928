# Panned far over the device to reach a piece, the view comes back to the device framed whole
# between the side panels as the device turns to its next part: the next piece is never left
# under a panel. The reset control brings it back too.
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
remember framed = object "Camera2nd".position

# The knob, off to the right and down: taken out, the radio turns and the view comes back.
drag 166 -150 20
frames 3
expect LevelSceneController.currentPrefab.hit_Intteractforbtn.object == LevelSceneController.currentPrefab.parts[0].part
expect object "Camera2nd".position != $framed
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1
expect object "Camera2nd".position == $framed

# Panned away again, the reset control turns the radio back and brings the view back with it.
drag -200 100 20
expect object "Camera2nd".position != $framed
press LevelSceneController.On_ClickResetRotation
wait 3.1
expect object "Camera2nd".position == $framed
