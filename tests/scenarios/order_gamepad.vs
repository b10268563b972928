# The game pad order: three broken parts, the view zoomed by the wheel and by a pinch; the device
# test watched to the end (the lights chase and blink, two beeps, a rumble), then NEXT ORDER.
player
pref set int "cleaned" 1
pref set int "coins" 100
# The orders before this one are done, so the tablet lists it first.
pref set int "0" 0
pref set int "1" 1
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[2].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_GamePad"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "GamePad"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelGamePad\""
wait 3.1
press CloseButton.Close
shot repair_gamepad_closed LevelSceneController.currentPrefab
expect LevelSceneController.CoinsTXTinInspection.text == "100"

# Shell: 2 screws.
# A drag in rotate mode turns the device; the reset control turns it back to this part.
press LevelSceneController.IsRotate_Ismove
expect LevelSceneController.IsRotate == true
drag 320 -160 20
expect LevelSceneController.currentPrefab.euler != LevelSceneController.currentPrefab.parts[0].rotation
press LevelSceneController.On_ClickResetRotation
wait 3.1
press LevelSceneController.IsRotate_Ismove
expect LevelSceneController.IsRotate == false
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[0].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[0].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "GOOD"
wait 4.1

# Buttons: broken.
# The wheel and a pinch zoom the lens within 20..55 degrees.
scroll 10
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 45
pinch 200 300
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view < 45
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view > 20
pinch 200 900
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 20
steer LevelSceneController.currentPrefab.parts[1].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 2
expect LevelSceneController.Condition_Buttons[1].child[1].Label.text == "BROKEN"
wait 4.1

# Sticks: 2 solder joints, broken.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[2].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 3
expect LevelSceneController.Condition_Buttons[2].child[1].Label.text == "BROKEN"
wait 4.1

# Board: the soldering iron, broken.
steer LevelSceneController.currentPrefab.parts[3].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 4
expect LevelSceneController.Condition_Buttons[3].child[1].Label.text == "BROKEN"
wait 2.3
shot repair_gamepad_apart

# Every broken part repaired and paid: 5 coins each; the assemble toggle unlocks on the last.
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#1
expect LevelSceneController.currentPrefab.parts[1].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 95
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect LevelUIController.CompCounterTxt.text == "1"
expect LevelUIController.AsableBtn.interactable == false
shot broken_parts_panel
press ButtonClientScript.OnClicK___Repair#2
expect LevelSceneController.currentPrefab.parts[2].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 90
expect LevelSceneController.CoinsTXTinInspection.text == "90"
expect LevelUIController.CompCounterTxt.text == "2"
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#3
expect LevelSceneController.currentPrefab.parts[3].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 85
expect LevelSceneController.CoinsTXTinInspection.text == "85"
expect LevelUIController.CompCounterTxt.text == "3"
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
expect LevelSceneController.ToggleAssam_dissamb_TXT.text == "Assemble"
expect LevelSceneController.isAssembling == true

# Board back in.
steer LevelSceneController.currentPrefab.parts[3].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 2
wait 4.1

# Sticks back in.
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[2].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1

# Buttons back in.
steer LevelSceneController.currentPrefab.parts[1].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 0
wait 4.1

# Shell back in.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[0].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[0].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn

# The last part back in: judged and paid at once.
expect trace "analytics progression complete \"LevelGamePad\""
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.RewardTxt.text == " + 120  $ "
expect pref int "coins" == 205
expect LevelSceneController.CoinsTXTinInspection.text == "85"
expect pref int "LevelCount" == 0
expect pref int "2" == 2
expect pref int "isfirsttime" == 0

# TEST DEVICE: the win panel and the repair view's interface go, the timeline is shown under
# the camera switch's overlay and starts two seconds later, with SKIP.
press LevelUIController.GameCompleteTestDevice
expect LevelUIController.GameWinUI.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.Level_timeline[2].active == true
expect LevelSceneController.exit_time == 5
wait 1.9
expect LevelUIController.skip_timeline_btn.active == false
wait 0.2
expect LevelUIController.skip_timeline_btn.active == true
expect LevelSceneController.Level_timeline[2].TimelinePlayer.playing == true
wait 0.7
expect trace "sound \"Beeps\""
until LevelUIController.particle.active == true within 5

# The timeline runs out: the completion view opens with the particles and the overlay,
# the camera moves to it with the lens at 35, and three seconds later the pop-up shows.
expect LevelSceneController.Level_timeline[2].active == false
expect LevelUIController.skip_timeline_btn.active == false
expect LevelUIController.particle.active == true
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.LevelObjects_for_anim[2].active == true
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
wait 0.6
expect LevelSceneController.Camera2nd.position == LevelSceneController.cameraPos_on_complete.position
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
until LevelUIController.CompletePopup_Pannel.active == true within 2.5
expect LevelUIController.particle.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35

# NEXT ORDER: the workshop loads again, no event is sent, and the order is done for the tablet.
press LevelSceneController.On_click_restart
frames 2
expect trace "scene load 1 \"Level\""
expect no-trace "analytics"
expect scene == "Level"
expect LevelSceneController.Client[2].Isdone == true
