# The tablet lists its open orders from the top down, one under the other, whatever orders are
# done: with the first two done, the two listed sit in the first two rows under the title.
player
pref set int "cleaned" 1
pref set int "0" 0
pref set int "1" 1
random 2
start Level
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.6
expect LevelUIController.TabletLoginUI.active == true
expect LevelSceneController.clientButtons[0].active == false
expect LevelSceneController.clientButtons[1].active == false
expect LevelSceneController.clientButtons[2].active == true
expect LevelSceneController.clientButtons[3].active == true
expect LevelSceneController.ClientButtonIndex == 3
shot orders_from_top
# The first row under the title is the first order listed, the second row the next.
tap 334 604
expect LevelSceneController.ClientButtonIndex == 2
expect LevelSceneController.ClientName.text == LevelSceneController.Client[2].ClientName
tap 334 506
expect LevelSceneController.ClientButtonIndex == 3
# Nothing is listed under them.
tap 334 408
expect LevelSceneController.ClientButtonIndex == 3
