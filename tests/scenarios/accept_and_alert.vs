# Accepting takes the order in the details and leaves only its object on the table; a second
# accept in the same load only raises the alert. The accept control is gray after either.
pref set int "cleaned" 1
start Level
random 2
call LevelSceneController.Populatingclients
expect LevelSceneController.ClientButtonIndex == 1
call LevelSceneController.Level_Start
expect LevelSceneController.AcceptButton.target_image.color == (0.5, 0.5, 0.5, 1)
expect LevelSceneController.AcceptNotificationUI.active == true
expect LevelSceneController.AlertNotification.active == false
expect LevelSceneController.Client[*].isActive == true
expect LevelSceneController.currentlevel == 1
expect LevelSceneController.active_level_item == 1
expect LevelSceneController.LevelObjects[1].active == true
expect LevelSceneController.LevelObjects[0].active == false
expect LevelSceneController.LevelObjects[5].active == false
call LevelSceneController.OnClicK_DisplayTask 4
call LevelSceneController.Level_Start
expect LevelSceneController.AlertNotification.active == true
expect LevelSceneController.currentlevel == 1
expect LevelSceneController.LevelObjects[4].active == false
