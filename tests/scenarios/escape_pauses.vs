# Escape on a keyboard is the pause button, headless as in the window: it opens the pause panel
# while walking, and again, once resumed, on the way to the tablet.
player
pref set int "cleaned" 1
pref set int "isfirsttime" 0
start Level
wait 2.1
key Escape
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 1, 1)
expect pressable LevelSceneController.On_ClickInteract false
press LevelSceneController.On_click_resume
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 0, 1)
key Escape down
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 1, 1)
key Escape up
