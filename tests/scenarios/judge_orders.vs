# Every order reaches its placed device through the tablet and is judged: a device with every
# part good pays the order's reward and marks it done; a broken one pays nothing, stores nothing.
# The job at the table is skipped by calling the judgement (the orders are played whole, as a
# player plays them, in full_repair_job_at_table.vs and the order_*.vs scripts).
pref set int "cleaned" 1
pref set int "coins" 100

# Order 1, the phone: every part good.
random 2
start Level
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(1)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Phone"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Phone"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelPhone\""
expect LevelSceneController.isGamecompleted == true
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.GameOverUI.active == false
expect LevelUIController.RewardTxt.text == " + 60  $ "
expect LevelUIController.ClientTaskTxt.text == LevelSceneController.Client[1].longDiscription
expect LevelUIController.Clientimage.sprite == LevelSceneController.Client[1].ClientImage
expect LevelSceneController.CoinsTXTinInspection.text == "100"
expect LevelSceneController.currentPrefab.index == 0
expect LevelSceneController.hintImage_DG.active == false
expect pref int "coins" == 160
expect pref int "LevelCount" == 0
expect pref int "1" == 1
expect pref has "isfirsttime"

# Order 0, the radio: one broken part. Lost: nothing paid or stored.
restart Level
expect LevelSceneController.Client[1].Isdone == true
random 1
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(0)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Radio"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelRadio\""
expect LevelUIController.GameOverUI.active == true
expect LevelUIController.GameWinUI.active == false
expect pref int "coins" == 160
expect pref int "LevelCount" == 0
expect pref missing "0"

# The same radio wins once its broken part is good.
restart Level
random 1
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(0)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Radio"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
set LevelSceneController.currentPrefab.parts[*].Condition true
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelRadio\""
expect LevelUIController.GameWinUI.active == true
expect pref int "coins" == 200
expect pref int "LevelCount" == 1
expect pref int "0" == 0

# Orders 2 to 5 (the game pad with three broken parts, the camera at index 3, the laptop, the
# drone) all lose.
restart Level
random 1
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(2)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_GamePad"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "GamePad"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelGamePad\""
expect LevelUIController.GameOverUI.active == true
restart Level
random 2
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(3)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Camera"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Camera"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelCamera\""
expect LevelUIController.GameOverUI.active == true
# The tablet lists the first open orders: with 2 and 3 marked done, 4 and 5 come up.
pref set int "2" 2
pref set int "3" 3
restart Level
random 1
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(4)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Laptop"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Laptop"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelLaptop\""
expect LevelUIController.GameOverUI.active == true
restart Level
random 2
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(5)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Drone"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Drone"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelDrone\""
expect LevelUIController.GameOverUI.active == true
expect pref int "coins" == 200
expect pref int "LevelCount" == 1
expect pref missing "4"
expect pref missing "5"
