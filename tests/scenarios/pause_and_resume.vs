# Pause and resume in the middle of a job: the pause panel opens over the repair view while
# the game goes on under it (a piece taken out finishes its move), resume closes it, and the
# interstitial still comes 90 seconds after the workshop's first frame.
player
pref set int "cleaned" 1
pref set int "coins" 100
pref set int "isfirsttime" 0
random 1
start Level
wait 2.1

# Walking: the pause control is there too; its panel takes the screen, RESUME gives it back.
press LevelSceneController.On_click_pauseBtn#0
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 1, 1)
expect LevelUIController.pause_pnl.Image.color == (0, 0, 0, 0.7)
expect pressable LevelSceneController.On_ClickInteract false
press LevelSceneController.On_click_resume
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 0, 1)
expect LevelUIController.pause_pnl.Image.color == (0, 0, 0, 0)

walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
wait 4.1

# The knob comes out; the pause panel opens while it moves.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.IsPreforming == true
press LevelSceneController.On_click_pauseBtn#1
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 1, 1)
expect pressable LevelSceneController.OnClick_DisacssambleBtn false
# Under the panel the game runs on: the knob's move ends, the radio turns to the next part.
wait 0.5
expect LevelSceneController.IsPreforming == false
expect LevelSceneController.currentPrefab.parts[0].part.AssamblyPart.IsmeshEnabled == false
press LevelSceneController.On_click_resume
wait 0.6
expect LevelUIController.pause_pnl.local_scale == (1, 0, 1)
expect no-trace "ads show_interstitial"

# The interstitial on time: none yet some 80 seconds in, then 90 seconds after the workshop's
# first frame (at 0.017 s), in the trace's real seconds: the pause held nothing back.
wait 75
expect no-trace "ads show_interstitial"
wait 10
expect trace "90.017 ads show_interstitial"
