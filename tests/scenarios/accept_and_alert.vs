# Accepting takes the order in the details and leaves only its object on the table; a second
# accept in the same load, of another order, only raises the alert. The accept control is gray
# after either.
player
pref set int "cleaned" 1
random 2 2                   # both openings of the tablet list two orders
start Level
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelSceneController.ClientButtonIndex == 1
press LevelSceneController.Level_Start
expect LevelSceneController.AcceptButton.target_image.color == (0.5, 0.5, 0.5, 1)
expect LevelSceneController.AcceptNotificationUI.active == true
expect LevelSceneController.AlertNotification.active == false
expect LevelSceneController.Client[*].isActive == true
expect LevelSceneController.currentlevel == 1
expect LevelSceneController.active_level_item == 1
expect LevelSceneController.LevelObjects[1].active == true
expect LevelSceneController.LevelObjects[0].active == false
expect LevelSceneController.LevelObjects[5].active == false

# The notice's OK leaves the tablet; back at it, the first order and accept again.
press LevelSceneController.ForceSetPositionAndRotation
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.OnClicK_DisplayTask(0)
expect LevelSceneController.ClientButtonIndex == 0
press LevelSceneController.Level_Start
expect LevelSceneController.AlertNotification.active == true
expect LevelSceneController.AcceptButton.target_image.color == (0.5, 0.5, 0.5, 1)
expect LevelSceneController.currentlevel == 1
expect LevelSceneController.LevelObjects[1].active == true
expect LevelSceneController.LevelObjects[0].active == false
