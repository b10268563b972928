# A link that cannot be opened (the desktop's opener cannot be started) says so to the player for
# two seconds, over the tiles or in the settings, not only in the log; once the opener works
# again, a link opens and nothing is said.
player
start
frames 1
app opener fails
pointer down 640 164
pointer up 640 164
expect trace "url open \"market://details?id=com.voltaryx.wireweaver\""
expect trace "url unopened"
expect object "TileNotice".active == true
expect object "TileNotice".child[0].Label.text == "THIS LINK CANNOT BE OPENED HERE"
wait 2.1
expect object "TileNotice".active == false

press MainMenuManager.On_SettingPannel
wait 0.6
press MainMenuManager.Rate_Us
expect trace "url unopened"
expect object "SettingsNotice".active == true
wait 2.1
expect object "SettingsNotice".active == false

app opener starts
press MainMenuManager.Rate_Us
expect no-trace "url unopened"
expect object "SettingsNotice".active == false
