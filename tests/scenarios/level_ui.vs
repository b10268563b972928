# The level interface's readout, condition panel, warnings and overlay.
start Level
call LevelUIController.PrintNameandCondition "Battery" true
expect LevelUIController.NameofComponent.text == "Battery"
expect LevelUIController.ConditionOfComponent.text == "100%"
expect LevelUIController.ConditionOfComponent.color == (1, 1, 1, 1)
call LevelUIController.PrintNameandCondition "Board" false
expect LevelUIController.ConditionOfComponent.text == "000%"
expect LevelUIController.ConditionOfComponent.color == (1, 0, 0, 1)
call LevelUIController.UnPrintNameAndCondition
expect LevelUIController.NameofComponent.text == ""
expect LevelUIController.ConditionOfComponent.text == ""
expect LevelUIController.ConditionOfComponent.color == (1, 0, 0, 1)

# The blink with the panel open: shut, open again, a 0.2 s blink; 2.2 s in all.
expect LevelUIController.Cond_IsActive == true
call LevelUIController.BlinkConditionPannel
expect LevelUIController.Cond_IsActive == false
expect LevelUIController.DownArrow.active == true
wait 1.05
expect LevelUIController.Cond_IsActive == true
wait 1.05
expect LevelUIController.ConditionPannel.active == false
wait 0.2
expect LevelUIController.ConditionPannel.active == true
expect LevelUIController.UpArrow.active == true
expect LevelUIController.ConditionPannel.local_scale == (1, 1, 1)
# With the panel shut: open, blink; 1.2 s.
call LevelUIController.On_click_Condition
wait 1.1
expect LevelUIController.ConditionPannel.local_scale == (1, 0, 1)
call LevelUIController.BlinkConditionPannel
expect LevelUIController.Cond_IsActive == true
wait 1.05
expect LevelUIController.ConditionPannel.active == false
wait 0.2
expect LevelUIController.ConditionPannel.active == true

# Two warnings 0.5 s apart: each stays up 2.5 s, long enough to read; the end of the first does
# not cut the second off.
call LevelUIController.ShowWarning "You Need To Select Screw Tool "
expect LevelUIController.WarningIMG.active == true
expect LevelUIController.In_Game_Instruction_Text.text == "You Need To Select Screw Tool "
wait 0.5
call LevelUIController.ShowWarning "second"
expect LevelUIController.In_Game_Instruction_Text.text == "second"
wait 2.1
expect LevelUIController.WarningIMG.active == true
expect LevelUIController.In_Game_Instruction_Text.text == "second"
wait 0.5
expect LevelUIController.WarningIMG.active == false
expect LevelUIController.In_Game_Instruction_Text.text == ""

# The overlay routine only keeps the overlay shown.
call LevelUIController.Fadescreenfun 0.5
expect LevelUIController.FadeScreen.active == true
wait 0.55
expect LevelUIController.FadeScreen.active == false
