# A lost job on the radio: taken apart, the broken speaker left unrepaired and unpaid, the job
# given up after the question; the game-over panel shows and nothing is paid or stored; its
# RESTART sends the restart event and loads the workshop again.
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

# The speaker is broken and stays so: the assemble toggle waits for its repair; GIVE UP asks
# first, KEEP WORKING goes back to the job, and GIVE UP confirmed loses the job at once.
expect LevelUIController.AsableBtn.interactable == false
expect pressable LevelSceneController.ToggleAssamble_DissAssamble false
press LevelSceneController.GiveUp
expect object "GiveUpPrompt".active == true
expect LevelUIController.GameOverUI.active == false
press CloseButton.Close
expect object "GiveUpPrompt".active == false
expect LevelSceneController.isGamecompleted == false
press LevelSceneController.GiveUp
press LevelSceneController.ConfirmGiveUp
expect object "GiveUpPrompt".active == false
expect LevelSceneController.isAssembling == false
expect LevelSceneController.currentPrefab.parts[4].Condition == false

# Given up: lost. Nothing paid, counted or stored.
expect trace "analytics progression complete \"LevelRadio\""
expect LevelUIController.GameOverUI.active == true
expect LevelUIController.GameWinUI.active == false
expect pref int "coins" == 100
expect LevelSceneController.CoinsTXTinInspection.text == "100"
expect pref missing "LevelCount"
expect pref missing "0"
expect pref missing "isfirsttime"

# RESTART: the restart event, the workshop again, the radio still open on the tablet.
press LevelSceneController.RestartGAme
frames 2
expect trace "analytics design \"Voltaryx:0.1.0:Level:Level Restart\""
expect trace "scene load 1 \"Level\""
expect scene == "Level"
expect LevelSceneController.Client[0].Isdone == false
expect LevelUIController.GameOverUI.active == false
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelSceneController.ClientName.text == LevelSceneController.Client[0].ClientName
