# A press of the take-apart control with the crosshair off the device says to aim at a piece and
# changes nothing. A player meets this only in the frames between a part coming out (the control
# left up) and the aim's next look at a piece, so the camera is set and the press called here.
pref set int "cleaned" 1
random 1
start Level
goto tag "Tablet"
wait 2.1
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
goto object "Order_Radio"
frames 1
press LevelSceneController.On_ClickInteract
wait 4.1
set object "Camera2nd".position (0.5, 1.4, 2.6)
frames 3
expect LevelSceneController.currentPrefab.hit_Intteractforbtn.object == object "RepairTable"
call LevelSceneController.OnClick_DisacssambleBtn
expect LevelUIController.WarningIMG.active == true
expect LevelUIController.In_Game_Instruction_Text.text == "Aim The Crosshair At A Highlighted Piece"
expect LevelSceneController.currentPrefab.index == 0
expect LevelSceneController.currentPrefab.parts[0].count == 0
wait 2.6
expect LevelUIController.WarningIMG.active == false
