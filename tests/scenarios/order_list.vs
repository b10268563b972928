# The tablet lists the first one or two open orders; done keys and their periodic reset.
pref set int "cleaned" 1
pref set int "0" 0
pref set int "1" 1
start Level
random 2
call LevelSceneController.Populatingclients
expect LevelSceneController.clientButtons[0].active == false
expect LevelSceneController.clientButtons[1].active == false
expect LevelSceneController.clientButtons[2].active == true
expect LevelSceneController.clientButtons[3].active == true
expect LevelSceneController.clientButtons[4].active == false
expect LevelSceneController.ClientButtonIndex == 3
expect LevelSceneController.clientButtons[3].child[1].Label.text == LevelSceneController.Client[3].ClientName
expect LevelSceneController.clientButtons[3].child[2].Label.text == LevelSceneController.Client[3].ShortDiscription
expect LevelSceneController.clientButtons[3].child[0].Image.sprite == LevelSceneController.Client[3].ClientImage
# A later opening that draws 1 leaves the earlier buttons on.
random 1
call LevelSceneController.Populatingclients
expect LevelSceneController.clientButtons[3].active == true
expect LevelSceneController.ClientButtonIndex == 2

# Only one order open and two drawn: one is listed.
pref set int "2" 2
pref set int "3" 3
pref set int "4" 4
restart Level
random 2
call LevelSceneController.Populatingclients
expect LevelSceneController.clientButtons[5].active == true
expect LevelSceneController.clientButtons[4].active == false
expect LevelSceneController.ClientButtonIndex == 5

# Every order done: nothing listed, the details keep what they showed.
pref set int "5" 5
restart Level
expect LevelSceneController.Client[*].Isdone == true
call LevelSceneController.OnClicK_DisplayTask 4
random 2
call LevelSceneController.Populatingclients
expect LevelSceneController.clientButtons[*].active == false
expect LevelSceneController.ClientButtonIndex == 4

# "LevelCount" 4 keeps the done keys; 5 deletes all six before they are read, at every load.
pref set int "LevelCount" 4
restart Level
expect pref has "0"
expect LevelSceneController.Client[0].Isdone == true
pref set int "LevelCount" 5
restart Level
expect pref missing "0"
expect pref missing "5"
expect LevelSceneController.Client[*].Isdone == false
expect trace "pref delete \"3\""
