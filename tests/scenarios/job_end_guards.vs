# What the end of a job refuses, reached by calls where no player gets: a hint before any device,
# the device's reset while it still turns to a part, a second judgement and a second device test.
pref set int "cleaned" 1
pref set int "coins" 100
random 1
start Level
wait 2.1

# A hint with no device placed does nothing: no count, no toast, no lock, no fault.
call LevelSceneController.Visible_item
expect LevelSceneController.HintCountTxt.text == "5"
expect pref missing "ItemHint"
expect LevelSceneController.Toast.active == false
expect LevelSceneController.btn_delay == false

walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
wait 4.1
press CloseButton.Close

# The knob out: a second later the radio starts its three-second turn to show its back. A reset in
# the middle of that turn ends it, and the radio comes to rest at its rest rotation.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 2
call LevelSceneController.currentPrefab.ObjectTransform.ResetRoation
wait 3.5
expect LevelSceneController.currentPrefab.euler == LevelSceneController.currentPrefab.ObjectTransform.InitialRoattion

# Judged once: a second judgement in the same job pays and stores nothing more.
set LevelSceneController.currentPrefab.parts[*].Condition true
call LevelSceneController.FinalGameDecession
expect trace "analytics progression complete \"LevelRadio\""
expect pref int "coins" == 140
expect pref int "LevelCount" == 0
call LevelSceneController.FinalGameDecession
expect no-trace "analytics progression complete"
expect pref int "coins" == 140
expect pref int "LevelCount" == 0

# Tested once: a second press of the device test starts no second overlay, play or pop-up.
call LevelUIController.GameCompleteTestDevice
wait 2.5
expect LevelUIController.FadeScreen_ForCamSwitch.active == true
call LevelUIController.GameCompleteTestDevice
wait 0.6
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
until LevelUIController.CompletePopup_Pannel.active == true within 10
wait 2
expect LevelUIController.FadeScreen_ForCamSwitch.active == false
expect LevelUIController.particle.active == false
