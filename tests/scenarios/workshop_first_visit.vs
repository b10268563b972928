# A fresh install, played: the main menu, the garbage, the clean reload, the tablet, an order, and
# the repair table with the order's device and one condition row per part.
player
random 1                     # the tablet's draw of how many orders it lists
start
expect scene == "MainMenu"
shot start_screen
press MainMenuManager.On_Click_LoadGameplay
until scene == "Level" within 1
expect trace "scene load 1 \"Level\""
expect object "GarbageCollection".active == true
expect object "GarbageInstruction".active == true
expect object "Tablet".active_in_tree == false
expect LevelSceneController.HintCountTxt.text == "5"
expect LevelSceneController.TotalGarbages == 7
# The opening overlay takes every tap for its 2 seconds.
expect LevelUIController.FadeScreen.active == true
expect pressable LevelSceneController.On_Click_InteractClean false
wait 2.1
shot workshop_garbage

expect GarbageCount.line.text == "CLEANED 0/7"
walk object "CrumpledPaper"
expect LevelUIController.IntractClean_btn.active == true
expect LevelSceneController.hit.object.MeshRenderer.highlight == 1
press LevelSceneController.On_Click_InteractClean
shot garbage_cleaning
expect LevelSceneController.TotalGarbages == 6
expect trace "sound \"Click\""
expect trace "sound \"Sweep\""
expect GarbageCount.line.text == "CLEANED 1/7"
# A copy of the piece rises and shrinks away where it lay.
expect object "CrumpledPaper (cleaned)".active_in_tree == true
walk object "SodaCan"
press LevelSceneController.On_Click_InteractClean
walk object "Cardboard"
press LevelSceneController.On_Click_InteractClean
walk object "Bottle"
press LevelSceneController.On_Click_InteractClean
walk object "PizzaBox"
press LevelSceneController.On_Click_InteractClean
walk object "OldCable"
press LevelSceneController.On_Click_InteractClean
expect pref missing "cleaned"
walk object "ScrapMetal"
press LevelSceneController.On_Click_InteractClean
expect pref int "cleaned" == 1
expect trace "scene load 1 \"Level\""

# The reloaded workshop is clean and shows the tablet.
expect object "GarbageCollection".active == false
expect object "Tablet".active_in_tree == true
expect object "TabletInstruction".active == true
expect LevelSceneController.InstructionBar.text == "FIND TABLET AND SEE IF THERE IS ANY PENDING ORDER TO COMPLETE..."

wait 2.1
walk tag "Tablet"
expect LevelUIController.InterectionButton.active == true
press LevelSceneController.On_ClickInteract
expect LevelUIController.TabletLoginUI.active == false
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
shot tablet_orders
expect LevelSceneController.clientButtons[0].active == true
expect LevelSceneController.clientButtons[1].active == false
expect LevelSceneController.ClientButtonIndex == 0
expect LevelSceneController.ClientName.text == LevelSceneController.Client[0].ClientName
expect LevelSceneController.Rewardtxt.text == "40"
press LevelSceneController.Level_Start
expect LevelSceneController.AcceptNotificationUI.active == true
expect LevelSceneController.currentlevel == 0
expect object "Order_Radio".active == true
expect object "Order_Phone".active == false
# The notice's OK places the player facing the repair table and leaves the tablet view.
press LevelSceneController.ForceSetPositionAndRotation
expect LevelSceneController.AcceptNotificationUI.active == false
expect LevelUIController.TabletLoginUI.active == false
expect LevelSceneController.InstructionBar.text == "Goto Repair Table "

walk object "Order_Radio"
expect LevelUIController.InterectionButton.active == true
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Radio"
expect LevelSceneController.currentPrefab.parts.count == 5
expect LevelSceneController.Condition_Buttons.count == 5
expect LevelSceneController.Condition_Buttons[*].parent == LevelSceneController.ConditionParent
expect LevelSceneController.Condition_Buttons[*].active == false
expect LevelSceneController.HintIF_FirstTime.active == true
expect object "Order_Radio".active == false
expect LevelSceneController.Camera2nd.active == true
expect LevelSceneController.HintTXT.text == "INTERACT WITH Knob"
wait 1
expect trace "analytics progression start \"LevelRadio\""
expect LevelUIController.TouchDragUI.active == true
