# The notice an accepted order raises must be answered before anything else: while it is up, the
# tablet and its close control are out of reach, and its OK leaves the tablet for walking. (Had
# the tablet been closed first, the player would already be walking and the OK, which leaves the
# tablet view, would have left walking instead, for a view with nothing in it: no panel, no
# walking controls, nothing a player could press ever again.)
player
pref set int "cleaned" 1
random 2                                 # the tablet lists two orders, showing the second
start Level
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
expect LevelSceneController.AcceptNotificationUI.active == true
try tap object "CloseTablet"
try press LevelSceneController.OnClicK_DisplayTask(0)
expect LevelUIController.TabletLoginUI.active == true
expect LevelSceneController.ClientButtonIndex == 1
press LevelSceneController.ForceSetPositionAndRotation
expect LevelSceneController.AcceptNotificationUI.active == false
expect LevelUIController.TabletLoginUI.active == false
expect LevelSceneController.Isinteracting == false
expect object "WalkUI".active_in_tree == true
walk object "Order_Phone"
expect LevelUIController.InterectionButton.active == true
