# The commands that act through real input and the outside services' stand-ins, in the workshop.
player
pref set int "cleaned" 1
pref set int "ItemHint" 0
random 1                     # the tablet lists one order
start Level
# The opening overlay takes the pointer for its 2 seconds.
wait 2.1

# A drag on the walking area turns the body (yaw) and the eye (pitch), 0.15 degree a pixel.
drag 200 0
expect object "Player".euler == (0, 30, 0)
drag 0 100
expect object "Eye".euler == (345, 30, 0)
drag 0 -100
scroll 2
expect object "Player".euler == (0, 30, 0)

# Held keys walk: W for a second and the frame it went down in, 61 frames at 2.2 m/s along the
# facing (30 degrees right of +z).
expect object "Player".position == (0, 0, -2)
key w down
wait 1
key w up
expect object "Player".position == (1.118, 0, -0.063)
key w
expect object "Player".position == (1.137, 0, -0.031)

# A raw press and release on the screen's centre reaches whatever collider is under the pointer;
# over the interface it is the interface's.
pointer down 640 360
pointer up 640 360
expect pressable LevelSceneController.Level_Start false

# The app going to the background makes the store durable; the game goes on after it returns.
app background
app foreground
frames 1
expect scene == "Level"

# No hints left and no rewarded ad of either kind: the toast says so, nothing else changes.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
wait 2.1                     # the overlay of the camera switch
ads rewarded-video unavailable
ads rewarded-interstitial unavailable
press LevelSceneController.Visible_item
expect LevelSceneController.btn_delay == true
expect LevelSceneController.Toast.child[0].Label.text == "AD Not Available"
expect trace "ads is_rewarded_video_available false"
expect LevelSceneController.HintCountTxt.text == "Ad"
# Within 5 seconds the hint control does nothing, also after the ad flow.
ads rewarded-video available
press LevelSceneController.Visible_item
expect no-trace "show_rewarded_video"
wait 5.1
expect LevelSceneController.btn_delay == false
# A rewarded video that pays adds two hints; one that does not, none.
ads reward not-earned
press LevelSceneController.Visible_item
frames 2
expect trace "ads show_rewarded_video"
expect LevelSceneController.HintCountTxt.text == "Ad"
wait 5.1
ads reward earned
press LevelSceneController.Visible_item
frames 2
expect LevelSceneController.HintCountTxt.text == "2"
expect pref int "ItemHint" == 2
# With hints: one is used, the device's highlight is frozen, the counter goes down.
wait 5.1
press LevelSceneController.Visible_item
expect LevelSceneController.currentPrefab.isHighLightActive == true
expect LevelSceneController.HintCountTxt.text == "1"
expect LevelSceneController.Toast.child[0].Label.text == "Iteract with Highligthed item"
expect pref int "ItemHint" == 1

# 90 seconds into the load the interstitial is asked for, without waiting for it.
expect no-trace "ads show_interstitial"
wait 80
expect trace "ads show_interstitial"
expect scene == "Level"
