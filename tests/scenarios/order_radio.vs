# The radio order as a player plays it: the tablet, the parcel, the radio turned by a drag and
# back, taken apart with the right tools, the paid repair of the speaker, putting it back, the
# win; the device test watched to the end (the dial lights, a tune plays, notes rise), the
# completion pop-up, and home.
player
pref set int "cleaned" 1
pref set int "coins" 100
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[0].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Radio"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelRadio\""
wait 3.1
press CloseButton.Close
shot repair_radio_closed LevelSceneController.currentPrefab
expect LevelSceneController.CoinsTXTinInspection.text == "100"

# Knob: one click.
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

# BackCover: 2 screws.
press LevelSceneController.ScrewSelection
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

# Battery: one click.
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

# Speaker: 2 screws, broken.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "BROKEN"
wait 2.3
shot repair_radio_apart

# Every broken part repaired and paid: 5 coins each; the assemble toggle unlocks on the last.
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#4
shot payment_prompt
expect LevelSceneController.currentPrefab.parts[4].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 95
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect LevelUIController.CompCounterTxt.text == "1"
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
expect LevelSceneController.ToggleAssam_dissamb_TXT.text == "Assemble"
expect LevelSceneController.isAssembling == true

# Speaker back in.
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1

# Board back in.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 2
wait 4.1

# Battery back in.
steer LevelSceneController.currentPrefab.parts[2].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1

# BackCover back in.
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

# Knob back in.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_AssambleBtn

# The last part back in: judged and paid at once.
expect trace "analytics progression complete \"LevelRadio\""
expect LevelUIController.GameWinUI.active == true
shot win_panel
expect LevelUIController.RewardTxt.text == " + 40  $ "
expect pref int "coins" == 135
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect pref int "LevelCount" == 0
expect pref int "0" == 0
expect pref int "isfirsttime" == 0

# TEST DEVICE: the win panel and the repair view's interface go, the timeline is shown under
# the camera switch's overlay and starts two seconds later, with SKIP.
press LevelUIController.GameCompleteTestDevice
expect LevelUIController.GameWinUI.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.Level_timeline[0].active == true
expect LevelSceneController.exit_time == 6
wait 1.9
expect LevelUIController.skip_timeline_btn.active == false
wait 0.2
expect LevelUIController.skip_timeline_btn.active == true
expect LevelSceneController.Level_timeline[0].TimelinePlayer.playing == true
expect LevelSceneController.Level_timeline[0].TimelinePlayer.activation_tracks[2].target.active == false
wait 1
shot device_test
expect LevelSceneController.currentPrefab.active == false
# the dial lit, the needle on its station
expect LevelSceneController.Level_timeline[0].TimelinePlayer.activation_tracks[2].target.active == true
expect LevelSceneController.Level_timeline[0].TimelinePlayer.activation_tracks[3].target.active == true
wait 1.3
expect trace "sound \"Tune\""
until LevelUIController.particle.active == true within 4

# The timeline runs out: the completion view opens with the particles and the overlay,
# the camera moves to it with the lens at 35, and three seconds later the pop-up shows.
expect LevelSceneController.Level_timeline[0].active == false
expect LevelUIController.skip_timeline_btn.active == false
expect LevelUIController.particle.active == true
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.LevelObjects_for_anim[0].active == true
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
wait 0.6
expect LevelSceneController.Camera2nd.position == LevelSceneController.cameraPos_on_complete.position
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
until LevelUIController.CompletePopup_Pannel.active == true within 2.5
shot completion_view
expect LevelUIController.particle.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35

# HOME: the job counts as left, an interstitial, the main menu.
press LevelSceneController.On_click_home_btn
expect trace "analytics progression fail \"LevelRadio\""
expect trace "ads show_interstitial"
expect trace "scene load 0 \"MainMenu\""
expect scene == "MainMenu"
