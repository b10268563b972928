# Putting the radio back together as a newcomer does: the pieces that can be put back next are
# drawn as a faint outline while the crosshair is off the radio, and the outline moves on to the
# next part's pieces as each part goes back in; screw heads are outlined larger, while taking
# apart too.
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

# BackCover: 2 screws. While taking apart too, a screw head is too small to find without its
# enlarged outline.
expect object "Outline (next piece)".active == true
expect object "Outline (next piece)".MeshRenderer.mesh == LevelSceneController.currentPrefab.parts[1].part.child[0].MeshRenderer.mesh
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

# Every broken part repaired and paid: 5 coins each; the assemble toggle unlocks on the last.
expect LevelUIController.AsableBtn.interactable == false
press ButtonClientScript.OnClicK___Repair#4
expect LevelSceneController.currentPrefab.parts[4].Condition == true
press LevelSceneController.CoinsDecreaseinRepare
expect pref int "coins" == 95
expect LevelSceneController.CoinsTXTinInspection.text == "95"
expect LevelUIController.CompCounterTxt.text == "1"
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
# The crosshair off the radio, on the table: nothing is lit, the next pieces are outlined.
drag 400 -400 20
frames 3
expect LevelSceneController.currentPrefab.hit_Intteractforbtn.object == object "RepairTable"
expect object "Outline (next piece)".active == true
expect object "Outline (next piece)".MeshRenderer.material == "Dev_Outline"
expect object "Outline (next piece)".MeshRenderer.mesh == LevelSceneController.currentPrefab.parts[4].part.child[0].MeshRenderer.mesh
# A screw head is small: its outline is drawn larger.
expect object "Outline (next piece)".local_scale != (1, 1, 1)
expect LevelSceneController.currentPrefab.parts[4].part.child[0].MeshRenderer.material == "Dev_Ghost"

# Speaker back in; then the board's pieces are the outlined ones.
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1
drag 400 -400 20
frames 3
expect object "Outline (next piece)".active == true
expect object "Outline (next piece)".MeshRenderer.mesh == LevelSceneController.currentPrefab.parts[3].part.child[0].MeshRenderer.mesh
