# A press of the take-apart control on a screw without the screwdriver says which tool, and the
# warning stays long enough to read (work_press_off_device.vs: a press with the crosshair off
# the device).
player
pref set int "cleaned" 1
pref set int "coins" 100
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[0].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Radio"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelRadio\""
wait 3.1
press CloseButton.Close
expect LevelSceneController.CoinsTXTinInspection.text == "100"
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1

wait 4.1

# A screw of the back cover, with no tool chosen yet.
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelUIController.In_Game_Instruction_Text.text == "You Need To Select Screw Tool "
wait 2
expect LevelUIController.WarningIMG.active == true
expect LevelSceneController.currentPrefab.parts[1].count == 0
