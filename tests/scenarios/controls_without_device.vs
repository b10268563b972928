# With the tablet open and no device on the repair table, the hint and the reset-rotation
# controls have nothing to act on: a press does nothing (no hint spent, no fault).
pref set int "cleaned" 1
random 1
start Level
goto tag "Tablet"
wait 2.1                     # the opening overlay takes presses for two seconds
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active_in_tree == true
expect LevelSceneController.currentPrefab == null
# The open tablet covers both controls, so their operations are called as a stray event would.
call LevelSceneController.Visible_item
call LevelSceneController.On_ClickResetRotation
frames 1
expect LevelSceneController.btn_delay == false
expect LevelSceneController.HintCountTxt.text == "5"
expect pref missing "ItemHint"
expect no-trace "ads"

# Once a device stands on the table the same presses act on it.
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
goto object "Order_Radio"
frames 1
press LevelSceneController.On_ClickInteract
wait 4.1                     # the repair view opens behind its overlay
press LevelSceneController.Visible_item
expect LevelSceneController.currentPrefab.isHighLightActive == true
expect pref int "ItemHint" == 4
press LevelSceneController.On_ClickResetRotation
