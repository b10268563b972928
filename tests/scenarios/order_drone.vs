# The drone order: the broken rotors repaired; the device test watched to the end (the rotors
# spin up with their whir and the drone lifts off the pedestal and hovers), then NEXT ORDER.
player
pref set int "cleaned" 1
pref set int "coins" 100
# The orders before this one are done, so the tablet lists it first.
pref set int "0" 0
pref set int "1" 1
pref set int "2" 2
pref set int "3" 3
pref set int "4" 4
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[5].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_Drone"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Drone"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelDrone\""
wait 3.1
press CloseButton.Close
shot repair_drone_closed LevelSceneController.currentPrefab
expect LevelSceneController.CoinsTXTinInspection.text == "100"

# Rotors: 2 screws, broken.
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
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "BROKEN"
wait 4.1

# Shell: 2 screws.
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[1].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 2
expect LevelSceneController.Condition_Buttons[1].child[1].Label.text == "GOOD"
wait 4.1

# Arms: one click.
steer LevelSceneController.currentPrefab.parts[2].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 3
expect LevelSceneController.Condition_Buttons[2].child[1].Label.text == "GOOD"
wait 4.1

# Board: 2 solder joints.
press LevelSceneController.SolderSelection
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

# Battery: one click.
steer LevelSceneController.currentPrefab.parts[4].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "GOOD"
wait 2.3
shot repair_drone_apart

# Every broken part repaired and paid: 5 coins each; the assemble toggle unlocks on the last.
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#0
expect LevelSceneController.currentPrefab.parts[0].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 95
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect LevelUIController.CompCounterTxt.text == "1"
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
expect LevelSceneController.ToggleAssam_dissamb_TXT.text == "Assemble"
expect LevelSceneController.isAssembling == true

# Battery back in.
steer LevelSceneController.currentPrefab.parts[4].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1

# Board back in.
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 2
wait 4.1

# Arms back in.
steer LevelSceneController.currentPrefab.parts[2].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1

# Shell back in.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[1].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 0
wait 4.1

# Rotors back in.
steer LevelSceneController.currentPrefab.parts[0].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[0].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn

# The last part back in: judged and paid at once.
expect trace "analytics progression complete \"LevelDrone\""
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.RewardTxt.text == " + 110  $ "
expect pref int "coins" == 205
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect pref int "LevelCount" == 0
expect pref int "5" == 5
expect pref int "isfirsttime" == 0

# TEST DEVICE: the win panel and the repair view's interface go, the timeline is shown under
# the camera switch's overlay and starts two seconds later, with SKIP.
press LevelUIController.GameCompleteTestDevice
expect LevelUIController.GameWinUI.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.Level_timeline[5].active == true
expect LevelSceneController.exit_time == 6
wait 1.9
expect LevelUIController.skip_timeline_btn.active == false
wait 0.2
expect LevelUIController.skip_timeline_btn.active == true
expect LevelSceneController.Level_timeline[5].TimelinePlayer.playing == true
wait 2.4
expect trace "sound \"Whir\""
# lifted and hovering
until LevelSceneController.Level_timeline[5].TimelinePlayer.transform_tracks[1].target.local_position == (0, 0.2, 0) within 3
until LevelUIController.particle.active == true within 4

# The timeline runs out: the completion view opens with the particles and the overlay,
# the camera moves to it with the lens at 35, and three seconds later the pop-up shows.
expect LevelSceneController.Level_timeline[5].active == false
expect LevelUIController.skip_timeline_btn.active == false
expect LevelUIController.particle.active == true
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.LevelObjects_for_anim[5].active == true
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
expect LevelSceneController.Client[5].Isdone == true
