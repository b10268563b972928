# The phone order, which has no broken part: once its last part is out the assemble toggle is
# unlocked with nothing to pay; the device test (the screen lights, the phone rings and buzzes)
# is skipped, the pop-up comes once, and NEXT ORDER loads the workshop again.
player
pref set int "cleaned" 1
pref set int "coins" 100
# The orders before this one are done, so the tablet lists it first.
pref set int "0" 0
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[1].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_Phone"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Phone"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelPhone\""
wait 3.1
press CloseButton.Close
shot repair_phone_closed LevelSceneController.currentPrefab
expect LevelSceneController.CoinsTXTinInspection.text == "100"

# BackCover: one click.
# A drag in rotate mode turns the device; the reset control turns it back to this part.
press LevelSceneController.IsRotate_Ismove
expect LevelSceneController.IsRotate == true
drag 320 -160 20
expect LevelSceneController.currentPrefab.euler != LevelSceneController.currentPrefab.parts[0].rotation
press LevelSceneController.On_ClickResetRotation
wait 3.1
press LevelSceneController.IsRotate_Ismove
expect LevelSceneController.IsRotate == false
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "GOOD"
wait 4.1

# Battery: one click.
steer LevelSceneController.currentPrefab.parts[1].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 2
expect LevelSceneController.Condition_Buttons[1].child[1].Label.text == "GOOD"
wait 4.1

# CameraModule: 1 screw.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 3
expect LevelSceneController.Condition_Buttons[2].child[1].Label.text == "GOOD"
wait 4.1

# Board: 2 screws.
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 4
expect LevelSceneController.Condition_Buttons[3].child[1].Label.text == "GOOD"
wait 4.1

# Screen: the soldering iron.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[4].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "GOOD"
wait 2.3
shot repair_phone_apart

# Nothing broken, nothing to pay: the assemble toggle is unlocked as the last part is out.
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
expect LevelSceneController.ToggleAssam_dissamb_TXT.text == "Assemble"
expect LevelSceneController.isAssembling == true

# Screen back in.
steer LevelSceneController.currentPrefab.parts[4].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1

# Board back in.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 2
wait 4.1

# CameraModule back in.
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1

# Battery back in.
steer LevelSceneController.currentPrefab.parts[1].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 0
wait 4.1

# BackCover back in.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_AssambleBtn

# The last part back in: judged and paid at once.
expect trace "analytics progression complete \"LevelPhone\""
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.RewardTxt.text == " + 60  $ "
expect pref int "coins" == 160
expect LevelSceneController.CoinsTXTinInspection.text == "100"
expect pref int "LevelCount" == 0
expect pref int "1" == 1
expect pref int "isfirsttime" == 0

# TEST DEVICE: the win panel and the repair view's interface go, the timeline is shown under
# the camera switch's overlay and starts two seconds later, with SKIP.
press LevelUIController.GameCompleteTestDevice
expect LevelUIController.GameWinUI.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.Level_timeline[1].active == true
expect LevelSceneController.exit_time == 5.5
wait 1.9
expect LevelUIController.skip_timeline_btn.active == false
wait 0.2
expect LevelUIController.skip_timeline_btn.active == true
expect LevelSceneController.Level_timeline[1].TimelinePlayer.playing == true
wait 1.5
# the call screen on, the bell ringing
expect LevelSceneController.Level_timeline[1].TimelinePlayer.activation_tracks[2].target.active == true
expect trace "sound \"Ring\""
press LevelUIController.onSkip_timeline

# Skipped: the completion view opens at once.
expect LevelSceneController.Level_timeline[1].active == false
expect LevelUIController.skip_timeline_btn.active == false
expect LevelUIController.particle.active == true
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.LevelObjects_for_anim[1].active == true
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
wait 0.6
expect LevelSceneController.Camera2nd.position == LevelSceneController.cameraPos_on_complete.position
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
until LevelUIController.CompletePopup_Pannel.active == true within 2.5
expect LevelUIController.particle.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35

# The skip ended the delayed play: no second overlay, camera move or pop-up comes.
wait 4
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelUIController.particle.active == false

# NEXT ORDER: the workshop loads again, no event is sent, and the order is done for the tablet.
press LevelSceneController.On_click_restart
frames 2
expect trace "scene load 1 \"Level\""
expect no-trace "analytics"
expect scene == "Level"
expect LevelSceneController.Client[1].Isdone == true
