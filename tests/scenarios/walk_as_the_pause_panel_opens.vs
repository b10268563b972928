# A walk begun just as the pause panel opens: the panel comes up over the look area, the walk's
# drags land on it and turn nothing, and letting go clicks the home control that has come up
# under the finger. The walk gives up there, the menu comes, and nothing of the workshop it was
# walking in is used after the workshop has gone.
player
start Level
wait 3.4
press LevelSceneController.On_click_pauseBtn#0
wait 0.09
try walk object "Bottle" within 8
wait 1
expect scene == "MainMenu"
expect no-trace "log error"
