# The look ray shows the clean control on garbage and keeps it when the view moves to another
# object (where cleaning then does nothing); looking at nothing hides both controls. The view
# jumps between things with goto and aim, which the walk of a player cannot do as exactly.
start Level
goto object "SodaCan"
frames 1
expect LevelUIController.IntractClean_btn.active == true
expect LevelUIController.InterectionButton.active == false
aim object "ShelfWest" at (0.5, 0.3)   # low on the shelf as it is seen from here
frames 1
expect LevelSceneController.hit.object.name == "ShelfWest"
expect LevelUIController.IntractClean_btn.active == true
call LevelSceneController.On_Click_InteractClean
expect LevelSceneController.TotalGarbages == 7
expect object "SodaCan".active == true
aim away 3
frames 1
expect LevelSceneController.hit.object == null
expect LevelUIController.IntractClean_btn.active == false
expect LevelUIController.InterectionButton.active == false
# Entering inspection mode with nothing in view only switches the object groups: the walking
# controls go, and the repair table's interface does not come.
call LevelSceneController.On_ClickInteract
expect LevelSceneController.PlayerMovementSystem[*].active == false
expect LevelUIController.InterectionButton.active == false
expect LevelUIController.UI_inspection_Panel.active == false
expect LevelUIController.TabletLoginUI.active == false
expect LevelSceneController.Camera2nd.active == false
call LevelSceneController.On_ClickInteract
expect LevelSceneController.PlayerMovementSystem[*].active == true
expect LevelUIController.UI_inspection_Panel.active == false
