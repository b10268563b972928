# The whole repair job on the radio as a player plays it: tools, taking apart piece by piece, the
# verdicts, the paid repair, putting back together, and the judgement that pays the order. The
# view is panned and the device turned with the drags of the repair view (`steer`).
player
pref set int "cleaned" 1
pref set int "coins" 100
random 1
start Level
wait 2.1
walk tag "Tablet"
press LevelSceneController.On_ClickInteract
wait 0.5
press LevelSceneController.Level_Start
press LevelSceneController.ForceSetPositionAndRotation
walk object "Order_Radio"
press LevelSceneController.On_ClickInteract
expect LevelSceneController.currentPrefab.parts.count == 5
wait 4.1
expect LevelSceneController.InteractButton.active == false
# The first-repair notice stays up until its GOT IT is pressed.
press CloseButton.Close
expect LevelSceneController.HintIF_FirstTime.active == false

# The aim engages only after it has rested on something else first: here the table. The device
# answers the aim at its next physics step, so each steer is followed by two frames.
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
expect LevelSceneController.InteractButton.active == true
expect LevelUIController.NameofComponent.text == "Knob"
expect LevelUIController.ConditionOfComponent.text == "100%"
expect LevelSceneController.currentPrefab.parts[0].part.MeshRenderer.highlight == 1
expect LevelSceneController.currentPrefab.parts[0].part.MeshRenderer.material == LevelSceneController.currentPrefab.parts[0].part.AssamblyPart.TransparentMaterial

# Knob: no sub-pieces, no tool: one click takes it out and shows its verdict.
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.IsPreforming == true
expect LevelSceneController.currentPrefab.index == 1
expect LevelSceneController.Condition_Buttons[0].active == true
expect LevelSceneController.Condition_Buttons[0].child[0].Label.text == "Knob"
expect LevelSceneController.Condition_Buttons[0].child[1].Label.text == "GOOD"
expect LevelSceneController.Condition_Buttons[0].Button.interactable == false
expect LevelSceneController.HintTXT.text == "INTERACT WITH BackCover"
wait 1
expect LevelSceneController.IsPreforming == false
expect LevelSceneController.currentPrefab.parts[0].part.AssamblyPart.IsmeshEnabled == false
expect LevelSceneController.currentPrefab.parts[0].part.MeshRenderer.material == LevelSceneController.currentPrefab.parts[0].part.AssamblyPart.FullMaterial
wait 3.1

# BackCover: two screws, and the screwdriver is needed.
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelUIController.In_Game_Instruction_Text.text == "You Need To Select Screw Tool "
expect LevelSceneController.currentPrefab.parts[1].count == 0
wait 1.1
press LevelSceneController.ScrewSelection
expect LevelSceneController.ToolType == Screw
expect LevelSceneController.ToolsButtons[0].Image.sprite == LevelSceneController.ToolsSprite[1]
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.parts[1].count == 1
expect LevelSceneController.currentPrefab.parts[1].part.child[0].MeshCollider.enabled == false
expect trace "sound \"ScrewOpen\""
wait 1.1
steer LevelSceneController.currentPrefab.parts[1].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect trace "vibrate"
expect LevelSceneController.currentPrefab.index == 2
# The cover is finished by its second screw: marked removed, it stays drawn in place in its own
# look.
wait 1.1
expect LevelSceneController.currentPrefab.parts[1].part.MeshRenderer.material == LevelSceneController.currentPrefab.parts[1].part.AssamblyPart.ActualMaterial
expect LevelSceneController.currentPrefab.parts[1].part.AssamblyPart.IsmeshEnabled == true
expect LevelSceneController.currentPrefab.parts[1].part.AssamblyPart.isRemoved == true
wait 3

# Battery: one click.
steer LevelSceneController.currentPrefab.parts[2].part
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1

# Board: two solder joints.
press LevelSceneController.SolderSelection
steer LevelSceneController.currentPrefab.parts[3].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[3].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 4
wait 4.1

# Speaker, the broken part: two screws.
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_DisacssambleBtn
expect LevelSceneController.currentPrefab.index == 5
expect static LevelSceneController.DamgeCount == 1
expect LevelSceneController.Condition_Buttons[4].child[1].Label.text == "BROKEN"
expect LevelSceneController.Condition_Buttons[4].child[1].Label.color == (1, 0, 0, 1)
expect LevelSceneController.Condition_Buttons[4].Button.interactable == true
expect LevelUIController.ToggleDisAssamblePanel.active == true
expect LevelUIController.TotalCounter == 1
expect LevelUIController.TotalCounterTxt.text == "/1"
expect LevelUIController.PanelInToggleDisAssamble.child[0].active == true
expect LevelUIController.PanelInToggleDisAssamble.child[1].active == false
expect LevelSceneController.HintTXT.text == "Replace Broken Parts & Assemble"
expect LevelSceneController.assamble_Btn.Animator.scale == true
expect LevelUIController.AsableBtn.interactable == false
wait 2.3

# The paid repair: the row's control marks the part good, the prompt charges 5 coins.
press ButtonClientScript.OnClicK___Repair
expect LevelSceneController.Condition_Buttons[4].ButtonClientScript.Text.text == "GOOD"
expect LevelSceneController.currentPrefab.parts[4].Condition == true
expect LevelSceneController.PromptPannel.active == true
press LevelSceneController.CoinsDecreaseinRepare
expect static LevelSceneController.DamgeCount == 0
expect LevelUIController.CompCounterTxt.text == "1"
expect LevelUIController.RepairFillBar.fill_amount == 1
expect pref int "coins" == 95
expect LevelSceneController.CoinsTXTinInspection.text == "95"
# Five coins fly from the counter into the repair, each landing with a clink.
wait 1.2
expect trace "sound \"Coin\""
expect LevelUIController.AsableBtn.interactable == true

# Putting back together, last part first.
press LevelSceneController.ToggleAssamble_DissAssamble#0
expect LevelSceneController.ToggleAssam_dissamb_TXT.text == "Assemble"
expect LevelSceneController.isAssembling == true
expect LevelSceneController.currentPrefab.index == 4
expect LevelSceneController.assamble_Btn.Animator.scale == false
steer LevelSceneController.currentPrefab.parts[4].part.child[0]
frames 2
expect LevelSceneController.InteractButtonAssemble.active == true
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[4].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 3
wait 4.1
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
steer LevelSceneController.currentPrefab.parts[2].part
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 1
wait 4.1
press LevelSceneController.ScrewSelection
steer LevelSceneController.currentPrefab.parts[1].part.child[0]
frames 2
press LevelSceneController.OnClick_AssambleBtn
wait 1.1
steer LevelSceneController.currentPrefab.parts[1].part.child[1]
frames 2
press LevelSceneController.OnClick_AssambleBtn
expect LevelSceneController.currentPrefab.index == 0
expect LevelSceneController.currentPrefab.parts[1].part.MeshRenderer.material == LevelSceneController.currentPrefab.parts[1].part.AssamblyPart.ActualMaterial
expect LevelSceneController.currentPrefab.parts[1].part.AssamblyPart.IsmeshEnabled == true
wait 4.1
steer LevelSceneController.currentPrefab.parts[0].part
frames 2
press LevelSceneController.OnClick_AssambleBtn

# Part 0 back in place: the judgement, at once.
expect trace "analytics progression complete \"LevelRadio\""
expect trace "sound \"GameWin\""     # the win's jingle
expect LevelSceneController.isGamecompleted == true
expect LevelUIController.GameWinUI.active == true
expect LevelSceneController.currentPrefab.index == 0
expect pref int "coins" == 135
expect pref int "0" == 0
expect LevelSceneController.HintTXT.text == "INTERACT WITH Knob"
# The reward's coins fly into the win's balance, which counts up as they land.
expect LevelUIController.GameWinUI.WinCoins.counter.text == "95"
wait 1.5
expect LevelUIController.GameWinUI.WinCoins.counter.text == "135"
