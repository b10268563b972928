# The repair view's panels fold out of the device's way and stay as the player left them: the
# condition list into its title bar by the arrow on it, the broken parts down to their title bar
# and controls. TAKE APART goes once nothing is left to take apart.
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

# The condition list folds up into its title bar, and the choice is kept.
expect pressable LevelUIController.On_click_Condition true
press LevelUIController.On_click_Condition
wait 1.1
expect LevelUIController.ConditionPannel.local_scale == (1, 0, 1)
expect LevelUIController.DownArrow.active == true
expect pref int "ConditionFolded" == 1

# Knob: one click.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "GOOD"
wait 4.1

# BackCover: 2 screws.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[1].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 2
expect LevelSceneController.Condition_Buttons[1].child[1].Label.text == "GOOD"
wait 4.1

# Battery: one click.
steer LevelSceneController.currentPrefab.parts[2].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 3
expect LevelSceneController.Condition_Buttons[2].child[1].Label.text == "GOOD"
wait 4.1

# Board: 2 solder joints.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 4
expect LevelSceneController.Condition_Buttons[3].child[1].Label.text == "GOOD"
wait 4.1

# Speaker: 2 screws, broken.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "BROKEN"
wait 2.3

# Nothing is left to take apart: TAKE APART goes, the broken parts come up, and the condition
# list opens by itself for the repairs to be paid.
expect LevelSceneController.InteractButton.active == false
expect LevelUIController.ToggleDisAssamblePanel.active == true
wait 2.5
expect LevelUIController.Cond_IsActive == true
expect LevelUIController.ConditionPannel.local_scale == (1, 1, 1)
expect LevelSceneController.InteractButton.active == false

# The broken parts fold down to the title bar, with the repair bar and the controls; and open.
remember open = LevelUIController.ToggleDisAssamblePanel.UiRect.size
press FoldingPanel.Toggle
expect LevelUIController.ToggleDisAssamblePanel.child[0].active == false
expect LevelUIController.ToggleDisAssamblePanel.UiRect.size != $open
expect pressable LevelSceneController.GiveUp true
expect pressable LevelSceneController.ToggleAssamble_DissAssamble false
expect pref int "BrokenPartsFolded" == 1
press FoldingPanel.Toggle
expect LevelUIController.ToggleDisAssamblePanel.child[0].active == true
expect LevelUIController.ToggleDisAssamblePanel.UiRect.size == $open
press FoldingPanel.Toggle
press LevelUIController.On_click_Condition
wait 1.1

# The workshop again: both panels come folded to the next device.
press LevelSceneController.On_click_pauseBtn#1
wait 0.6
press LevelSceneController.RestartGAme
frames 2
expect scene == "Level"
wait 2.1
# The same order again.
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

expect LevelUIController.Cond_IsActive == false
expect LevelUIController.ConditionPannel.local_scale == (1, 0, 1)
expect LevelUIController.DownArrow.active == true
expect pref int "BrokenPartsFolded" == 1
