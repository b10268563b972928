# A repair job on the radio as a player plays it, up to the repair table: the tablet, the order,
# the walk to the repair table and the repair view with the device, the first part's hint and the
# touch area. The rest of the job, from the first piece on, is played in
# full_repair_job_at_table.vs.
player
pref set int "cleaned" 1
pref set int "coins" 100
random 1
start Level
wait 2.1
walk tag "Tablet"
expect LevelUIController.InterectionButton.active == true
press LevelSceneController.On_ClickInteract
wait 0.5
expect LevelUIController.TabletLoginUI.active == true
expect LevelSceneController.ClientName.text == LevelSceneController.Client[0].ClientName
press LevelSceneController.Level_Start
expect LevelSceneController.AcceptNotificationUI.active == true
press LevelSceneController.ForceSetPositionAndRotation
expect LevelSceneController.InstructionBar.text == "Goto Repair Table "
walk object "Order_Radio"
expect LevelUIController.InterectionButton.active == true
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.name == "Radio"
expect LevelSceneController.currentPrefab.parts.count == 5
expect LevelSceneController.HintTXT.text == "INTERACT WITH Knob"
expect LevelSceneController.Camera2nd.active == true
wait 1
expect trace "analytics progression start \"LevelRadio\""
expect LevelUIController.TouchDragUI.active == true
# The first-repair notice stays over the middle of the view until its GOT IT is pressed, which
# the overlay of the camera switch covers for 2 seconds.
expect LevelSceneController.HintIF_FirstTime.active == true
expect pressable CloseButton.Close false
wait 1.1
press CloseButton.Close
expect LevelSceneController.HintIF_FirstTime.active == false
expect pressable LevelSceneController.ScrewSelection true
expect pressable LevelSceneController.SolderSelection true
expect pref int "coins" == 100
