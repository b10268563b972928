# Every order reaches its placed device and is judged: a device with every part good pays the
# order's reward and marks it done; a broken one pays nothing and stores nothing.
pref set int "cleaned" 1
pref set int "coins" 100

# Order 1, the phone: every part good.
start Level
call LevelSceneController.OnClicK_DisplayTask 1
call LevelSceneController.Level_Start
goto object "Order_Phone"
frames 1
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Phone(Clone)"
expect LevelSceneController.Condition_Buttons.count == LevelSceneController.currentPrefab.parts.count
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelPhone\""
expect LevelSceneController.isGamecompleted == true
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.GameOverUI.active == false
expect LevelUIController.RewardTxt.text == " + 60  $ "
expect LevelUIController.ClientTaskTxt.text == LevelSceneController.Client[1].longDiscription
expect LevelSceneController.CoinsTXTinInspection.text == "100"
expect LevelSceneController.currentPrefab.index == 0
expect pref int "coins" == 160
expect pref int "LevelCount" == 0
expect pref int "1" == 1
expect pref has "isfirsttime"

# Order 0, the radio: one broken part. Lost: nothing paid or stored.
restart Level
expect LevelSceneController.Client[1].Isdone == true
call LevelSceneController.OnClicK_DisplayTask 0
call LevelSceneController.Level_Start
goto object "Order_Radio"
frames 1
press LevelSceneController.On_ClickInteract
expect LevelSceneController.HintIF_FirstTime.active == false
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelRadio\""
expect LevelUIController.GameOverUI.active == true
expect LevelUIController.GameWinUI.active == false
expect pref int "coins" == 160
expect pref int "LevelCount" == 0
expect pref missing "0"

# The same radio won once its broken part is repaired.
restart Level
call LevelSceneController.OnClicK_DisplayTask 0
call LevelSceneController.Level_Start
goto object "Order_Radio"
frames 1
press LevelSceneController.On_ClickInteract
set LevelSceneController.currentPrefab.parts[*].Condition true
call LevelSceneController.FinalGameDecession
expect LevelUIController.GameWinUI.active == true
expect pref int "coins" == 200
expect pref int "LevelCount" == 1
expect pref int "0" == 0

# Orders 2 to 5: the game pad (three broken parts), camera (index 3), laptop and drone all lose.
restart Level
call LevelSceneController.OnClicK_DisplayTask 2
call LevelSceneController.Level_Start
goto object "Order_GamePad"
frames 1
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "GamePad(Clone)"
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelGamePad\""
expect LevelUIController.GameOverUI.active == true
restart Level
call LevelSceneController.OnClicK_DisplayTask 3
call LevelSceneController.Level_Start
goto object "Order_Camera"
frames 1
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Camera(Clone)"
call LevelSceneController.FinalGameDecession
expect LevelUIController.GameOverUI.active == true
restart Level
call LevelSceneController.OnClicK_DisplayTask 4
call LevelSceneController.Level_Start
goto object "Order_Laptop"
frames 1
press LevelSceneController.On_ClickInteract
call LevelSceneController.FinalGameDecession
expect LevelUIController.GameOverUI.active == true
restart Level
call LevelSceneController.OnClicK_DisplayTask 5
call LevelSceneController.Level_Start
goto object "Order_Drone"
frames 1
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Drone(Clone)"
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelDrone\""
expect LevelUIController.GameOverUI.active == true
expect pref int "coins" == 200
expect pref int "LevelCount" == 1
expect pref missing "2"
expect pref missing "5"
