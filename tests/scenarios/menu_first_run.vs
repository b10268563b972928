# A fresh install opens on the main menu: analytics start, both sliders keep their scene values,
# reach the mixer and are stored, the balance is raised to 100, the music plays in its group and
# the play button fills endlessly.
start
expect scene == "MainMenu"
expect trace "mixer \"BG_VOL\" -20"
expect pref float "slider1" == 0.8
expect pref float "slider2" == 1
expect pref int "coins" == 100
expect MainMenuManager.BG_Slider.value == 0.8
expect MainMenuManager.UI_Slider.value == 1
expect MainMenuManager.bgValue == -20
expect MainMenuManager.UiValue == 0
expect MainMenuManager.CoinsTxt.text == "100"
expect object "Music".AudioSource.playing == true
expect object "Music".AudioSource.mixer_group == "BG"
# What the player hears: the source's 0.6 at -20 dB.
expect object "Music".AudioSource.gain == 0.06
expect object "Click".AudioSource.mixer_group == "UI"
expect object "Click".AudioSource.gain == 1
expect MainMenuManager.CustomAdsPanel.active == true
expect MainMenuManager.Loading_Screen.active == false
expect MainMenuManager.Setting_pannel.local_scale == (1, 0, 1)

# The fill layer restarts every 5 seconds, on top of the second layer for its first second.
wait 2.5
expect MainMenuManager.fill.fill_amount > 0.45
expect MainMenuManager.fill.fill_amount < 0.55
expect MainMenuManager.fill1.fill_amount > 0.25
expect MainMenuManager.fill1.fill_amount < 0.35
wait 2.6
expect MainMenuManager.fill.fill_amount < 0.1
expect object "Layers".child[2].name == "Fill"
wait 1
expect object "Layers".child[1].name == "Fill"
expect object "Layers".child[2].name == "Fill1"
# Both loop on: the fill again at 10 s, the second layer 1 s behind it.
wait 4
expect MainMenuManager.fill.fill_amount < 0.1
expect MainMenuManager.fill1.fill_amount > 0.75
wait 1
expect MainMenuManager.fill1.fill_amount < 0.1

# The coin floor: 10 or less becomes 100 at the next menu start, 11 or more stays.
pref set int "coins" 10
restart
expect pref int "coins" == 100
pref set int "coins" 11
restart
expect pref int "coins" == 11
expect MainMenuManager.CoinsTxt.text == "11"
pref set int "coins" -5
restart
expect pref int "coins" == 100

# Stored slider values come back; the level is value x 100 - 100 with a floor of -80 dB.
pref set float "slider1" 0.1
pref set float "slider2" 0.75
restart
expect trace "mixer \"BG_VOL\" -80"
expect MainMenuManager.BG_Slider.value == 0.1
expect MainMenuManager.bgValue == -90
expect MainMenuManager.UI_Slider.value == 0.75
expect MainMenuManager.UiValue == -25
expect object "Click".AudioSource.gain == 0.056234
expect object "Music".AudioSource.gain < 0.001
restart
expect trace "mixer \"UI_VOL\" -25"
pref set float "slider1" 0.2
pref set float "slider2" 0
restart
expect trace "mixer \"UI_VOL\" -80"
expect MainMenuManager.bgValue == -80
expect MainMenuManager.UiValue == -100
expect object "Click".AudioSource.gain < 0.001

# Each menu start initialises analytics (and the ad object comes with the first only).
restart
expect trace "analytics initialize"
