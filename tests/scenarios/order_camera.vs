# The camera order: its device test waits for a picture; the player picks the beach, then the
# city: the photo shown changes, one play starts two seconds after the first choice (the flash
# fires, the shutter clicks), one pop-up follows; then home.
player
pref set int "cleaned" 1
pref set int "coins" 100
# The orders before this one are done, so the tablet lists it first.
pref set int "0" 0
pref set int "1" 1
pref set int "2" 2
random 1
start Level
wait 2.1

# The tablet: the order, accepted.
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelSceneController.ClientName.text == LevelSceneController.Client[3].ClientName
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation

# The parcel on the repair table opens the repair view; the walking control goes.
walk object "Order_Camera"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Camera"
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == true
wait 1
expect trace "analytics progression start \"LevelCamera\""
wait 3.1
press CloseButton.Close
shot repair_camera_closed LevelSceneController.currentPrefab
expect LevelSceneController.CoinsTXTinInspection.text == "100"

# Lens: broken.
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
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "BROKEN"
wait 4.1

# Flash: 1 screw.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 2
expect LevelSceneController.Condition_Buttons[1].child[1].Label.text == "GOOD"
wait 4.1

# Cover: 2 screws.
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[2].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 3
expect LevelSceneController.Condition_Buttons[2].child[1].Label.text == "GOOD"
wait 4.1

# Battery: one click.
steer LevelSceneController.currentPrefab.parts[3].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 4
expect LevelSceneController.Condition_Buttons[3].child[1].Label.text == "GOOD"
wait 4.1

# Board: 2 solder joints.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "GOOD"
wait 4.1

# Sensor: the soldering iron.
steer LevelSceneController.currentPrefab.parts[5].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 6
expect LevelSceneController.Condition_Buttons[5].child[1].Label.text == "GOOD"
wait 2.3
shot repair_camera_apart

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

# Sensor back in.
steer LevelSceneController.currentPrefab.parts[5].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 4
wait 4.1

# Board back in.
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1

# Battery back in.
steer LevelSceneController.currentPrefab.parts[3].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 2
wait 4.1

# Cover back in.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[2].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[2].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1

# Flash back in.
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 0
wait 4.1

# Lens back in.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_AssambleBtn

# The last part back in: judged and paid at once.
expect trace "analytics progression complete \"LevelCamera\""
expect LevelUIController.GameWinUI.active == true
expect LevelUIController.RewardTxt.text == " + 90  $ "
expect pref int "coins" == 185
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect pref int "LevelCount" == 0
expect pref int "3" == 3
expect pref int "isfirsttime" == 0

# TEST DEVICE: the win panel and the repair view's interface go, the timeline is shown under
# the camera switch's overlay and starts two seconds later, with SKIP.
press LevelUIController.GameCompleteTestDevice
expect LevelUIController.GameWinUI.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.Level_timeline[3].active == true
expect LevelSceneController.exit_time == 4
wait 3.1
# No play until a picture is chosen.
expect LevelUIController.skip_timeline_btn.active == false
expect LevelSceneController.Level_timeline[3].TimelinePlayer.playing == false
press LevelSceneController.CameraSpriteSelect("BeachPhoto")
expect object "BeachPhoto".active == true
wait 1
press LevelSceneController.CameraSpriteSelect("CityPhoto")
expect object "BeachPhoto".active == false
expect object "CityPhoto".active == true
wait 0.9
expect LevelUIController.skip_timeline_btn.active == false
wait 0.2
expect LevelUIController.skip_timeline_btn.active == true
expect LevelSceneController.Level_timeline[3].TimelinePlayer.playing == true
wait 1.8
expect trace "sound \"Shutter\""
until LevelUIController.particle.active == true within 3

# The timeline runs out: the completion view opens with the particles and the overlay,
# the camera moves to it with the lens at 35, and three seconds later the pop-up shows.
expect LevelSceneController.Level_timeline[3].active == false
expect LevelUIController.skip_timeline_btn.active == false
expect LevelUIController.particle.active == true
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
expect LevelSceneController.LevelObjects_for_anim[3].active == true
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
wait 0.6
expect LevelSceneController.Camera2nd.position == LevelSceneController.cameraPos_on_complete.position
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35
until LevelUIController.CompletePopup_Pannel.active == true within 2.5
expect LevelUIController.particle.active == false
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelSceneController.Camera2nd.VirtualCamera.field_of_view == 35

# The second choice started no play of its own: no second overlay, camera move or pop-up comes.
wait 4
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelUIController.particle.active == false

# HOME: the job counts as left, an interstitial, the main menu.
press LevelSceneController.On_click_home_btn
expect trace "analytics progression fail \"LevelCamera\""
expect trace "ads show_interstitial"
expect trace "scene load 0 \"MainMenu\""
expect scene == "MainMenu"
