# A drag that starts on a panel of the repair view that takes no drags (a row of the condition
# list, a tool) still moves the view; a tap on the tool still picks it.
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
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1
expect LevelSceneController.Condition_Buttons[0].active_in_tree == true
# The first row of the condition list, under the pointer at 200 570.
tap at 200 570
expect trace "ConditionRow"
remember before = object "Camera2nd".position
drag 0 -60 10 from 200 570
expect object "Camera2nd".position != $before
# The screwdriver, bottom right: a drag from it pans, a tap picks it.
remember before = object "Camera2nd".position
drag 0 60 10 from 1076 166
expect object "Camera2nd".position != $before
expect LevelSceneController.ToolType == None
press LevelSceneController.ScrewSelection
expect LevelSceneController.ToolType == Screw
