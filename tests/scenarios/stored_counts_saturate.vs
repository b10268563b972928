# Balances, the win counter and the hint count read from a tampered store stop at the limits of
# a stored int instead of wrapping round: a reward, a repair charge and a hint refill at the
# edges. Between the limits nothing changes.
pref set int "cleaned" 1
pref set int "coins" 2147483600
pref set int "LevelCount" 2147483647
pref set int "ItemHint" 2147483647

# A won phone order (reward 60) on a balance 47 short of the top.
random 2
start Level
goto tag "Tablet"
wait 2.1                     # the opening overlay takes presses for two seconds
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(1)
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
goto object "Order_Phone"
frames 1
press LevelSceneController.On_ClickInteract
call LevelSceneController.FinalGameDecession
expect LevelUIController.GameWinUI.active == true
expect pref int "coins" == 2147483647
expect pref int "LevelCount" == 2147483647
expect pref int "1" == 1

# A rewarded ad on a full hint count.
ads rewarded-video available
ads reward earned
call LevelSceneController.byWatchVideo
frames 1
expect pref int "ItemHint" == 2147483647
expect LevelSceneController.HintCountTxt.text == "2147483647"

# A repair charge on a balance near the bottom, and a hint used at the bottom of the count.
pref set int "coins" -2147483646
pref set int "ItemHint" -2147483648
restart Level
random 1
goto tag "Tablet"
wait 2.1
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
goto object "Order_Radio"
frames 1
press LevelSceneController.On_ClickInteract
wait 4.1                     # the repair view opens behind its overlay
call LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == -2147483648
expect LevelSceneController.CoinsTXTinInspection.text == "-2147483648"
press LevelSceneController.Visible_item
expect pref int "ItemHint" == -2147483648
expect LevelSceneController.HintCountTxt.text == "-2147483648"

# Between the limits the economy is as before: 5 coins a repair, 2 hints an ad.
pref set int "coins" 12
restart Level
call LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 7
ads rewarded-video available
ads reward earned
call LevelSceneController.byWatchVideo
frames 1
expect pref int "ItemHint" == -2147483646
