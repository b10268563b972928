# The settings' MORE, PRIVACY and TERMS links have no address yet: a press says so for two
# seconds instead of doing nothing, and a second press keeps the line up for its own time.
player
start
press MainMenuManager.On_SettingPannel
wait 0.6
expect object "LinkNotice".active == false
press MainMenuManager.MoreGames
expect trace "url empty"
expect object "LinkNotice".active == true
expect object "LinkNotice".Label.text == "NOT AVAILABLE YET"
wait 1.5
press MainMenuManager.Privacy_Policy
wait 1
expect object "LinkNotice".active == true
wait 1.1
expect object "LinkNotice".active == false
press MainMenuManager.TermsConditions
expect object "LinkNotice".active == true
