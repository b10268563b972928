# The laptop order: two broken parts, the far screw of the lid reached by a long drag across;
# the device test (the power light, the boot screen, then the desktop and the start-up chime)
# is skipped once the desktop shows; then home.
player
pref set int "cleaned" 1
pref set int "coins" 100
# The orders before this one are done, so the tablet lists it first.
pref set int "0" 0
pref set int "1" 1
pref set int "2" 2
pref set int "3" 3
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[4].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_Laptop"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Laptop"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelLaptop\""
wait 3.1
press CloseButton.Close
shot repair_laptop_closed LevelSceneController.currentPrefab
expect LevelSceneController.CoinsTXTinInspection.text == "100"

# Lid: 2 screws.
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
# The far screw: a long drag across first; the view eases toward its bound.
drag 800 0 120
steer LevelSceneController.currentPrefab.parts[0].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 1
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "GOOD"
wait 4.1

# Keyboard: one click.
steer LevelSceneController.currentPrefab.parts[1].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 2
expect LevelSceneController.Condition_Buttons[1].child[1].Label.text == "GOOD"
wait 4.1

# Battery: 2 screws, broken.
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

# Fan: 2 screws, broken.
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 4
expect LevelSceneController.Condition_Buttons[3].child[1].Label.text == "BROKEN"
wait 4.1

# Board: the soldering iron.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[4].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "GOOD"
wait 2.3
shot repair_laptop_apart

# Every broken part repaired and paid: 5 coins each; the assemble toggle unlocks on the last.
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#2
expect LevelSceneController.currentPrefab.parts[2].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 95
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect LevelUIController.CompCounterTxt.text == "1"
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#3
expect LevelSceneController.currentPrefab.parts[3].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 90
expect LevelSceneController.CoinsTXTinInspection.text == "90"
expect LevelUIController.CompCounterTxt.text == "2"
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
expect LevelSceneController.ToggleAssam_dissamb_TXT.text == "Assemble"
expect LevelSceneController.isAssembling == true

# Board back in.
steer LevelSceneController.currentPrefab.parts[4].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1

# Fan back in.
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

# Battery back in.
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[2].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1

# Keyboard back in.
steer LevelSceneController.currentPrefab.parts[1].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 0
wait 4.1

# Lid back in.
steer LevelSceneController.currentPrefab.parts[0].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
# The far screw: a long drag across first; the view eases toward its bound.
drag 800 0 120
steer LevelSceneController.currentPrefab.parts[0].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn

# The last part back in: judged and paid at once.
expect trace "analytics progression complete \"LevelLaptop\""
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.RewardTxt.text == " + 150  $ "
expect pref int "coins" == 240
expect LevelSceneController.CoinsTXTinInspection.text == "90"
expect pref int "LevelCount" == 0
expect pref int "4" == 4
expect pref int "isfirsttime" == 0

# TEST DEVICE: the win panel and the repair view's interface go, the timeline is shown under
# the camera switch's overlay and starts two seconds later, with SKIP.
press LevelUIController.GameCompleteTestDevice
expect LevelUIController.GameWinUI.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.Level_timeline[4].active == true
expect LevelSceneController.exit_time == 6
wait 1.9
expect LevelUIController.skip_timeline_btn.active == false
wait 0.2
expect LevelUIController.skip_timeline_btn.active == true
expect LevelSceneController.Level_timeline[4].TimelinePlayer.playing == true
wait 3.2
# the desktop on the screen, the chime
expect LevelSceneController.Level_timeline[4].TimelinePlayer.activation_tracks[4].target.active == true
expect trace "sound \"Chime\""
press LevelUIController.onSkip_timeline

# Skipped: the completion view opens at once.
expect LevelSceneController.Level_timeline[4].active == false
expect LevelUIController.skip_timeline_btn.active == false
expect LevelUIController.particle.active == true
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.LevelObjects_for_anim[4].active == true
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
wait 0.6
expect LevelSceneController.Camera2nd.position == LevelSceneController.cameraPos_on_complete.position
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
until LevelUIController.CompletePopup_Pannel.active == true within 2.5
expect LevelUIController.particle.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35

# HOME: the job counts as left, an interstitial, the main menu.
press LevelSceneController.On_click_home_btn
expect trace "analytics progression fail \"LevelLaptop\""
expect trace "ads show_interstitial"
expect trace "scene load 0 \"MainMenu\""
expect scene == "MainMenu"
