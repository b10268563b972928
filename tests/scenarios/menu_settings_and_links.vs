# The settings panel opens and closes with its tweens, a second press during them takes over, the
# sliders follow the pointer and change what is heard at once, and each link control does its
# one outside call.
start
expect MainMenuManager.isActive == false
expect MainMenuManager.Setting_pannel_bg.local_scale == (1, 0, 1)

# Open: the background unfolds at once and fades in; then the panel bounces open in a second.
pointer down 79 641
pointer up 79 641
expect MainMenuManager.isActive == true
frames 2
expect MainMenuManager.Setting_pannel_bg.local_scale == (1, 1, 1)
expect MainMenuManager.Setting_pannel.local_scale == (1, 0, 1)
wait 0.35
expect MainMenuManager.Setting_pannel_bg.Image.color == (0.02, 0.03, 0.06, 1)
wait 1.05
expect MainMenuManager.Setting_pannel.local_scale == (1, 1, 1)
# The open panel's dim background covers the menu: the play button behind it takes no tap.
expect no-trace "url"
pointer down 640 360
pointer up 640 360
frames 2
expect MainMenuManager.Loading_Screen.active == false

# The music slider follows a press on its track: halfway is -50 dB, heard at once.
pointer down 730 482
pointer up 730 482
expect trace "mixer \"BG_VOL\" -50"
expect MainMenuManager.BG_Slider.value == 0.5
expect MainMenuManager.bgValue == -50
expect pref float "slider1" == 0.5
expect object "Music".AudioSource.gain == 0.0018974
# Dragged to the left end: -100 computed, -80 dB applied.
pointer down 640 482
pointer move 570 482
pointer move 505 482
pointer up 505 482
expect MainMenuManager.BG_Slider.value == 0
expect MainMenuManager.bgValue == -100
expect pref float "slider1" == 0
# The interface slider: a quarter is -75 dB, and it sounds a click in the interface group.
pointer down 620 372
pointer up 620 372
expect trace "sound \"Click\""
expect MainMenuManager.UI_Slider.value == 0.25
expect MainMenuManager.UiValue == -75
expect pref float "slider2" == 0.25
expect object "Click".AudioSource.gain == 0.00017783

# The link controls, each with its trace line.
press MainMenuManager.Rate_Us
expect trace "url open \"https://play.google.com/store/apps/details?id=com.voltaryx.game\""
press MainMenuManager.Rate_Us
expect trace "analytics design \"Voltaryx:0.1.0:RateUS: Game RateUS\""
# Like: away from Android the package query fails ("not on Android"), so the web page opens.
press MainMenuManager.likeGame
expect trace "url open \"https://www.facebook.com/voltaryx\""
expect no-trace "katana"
press MainMenuManager.likeGame
expect trace "analytics design \"Voltaryx:0.1.0:Like: Game Like\""
press MainMenuManager.MoreGames
expect trace "log info \"Rate\""
press MainMenuManager.MoreGames
expect trace "url empty"
press MainMenuManager.Privacy_Policy
expect trace "url empty"
press MainMenuManager.TermsConditions
expect trace "url empty"
expect no-trace "analytics"

# Close with the panel's own control: the panel folds in half a second; the background fades
# out in 0.3 seconds and then folds.
press MainMenuManager.On_SettingPannel#1
expect MainMenuManager.isActive == false
wait 0.2
expect MainMenuManager.Setting_pannel_bg.local_scale == (1, 1, 1)
wait 0.35
expect MainMenuManager.Setting_pannel.local_scale == (1, 0, 1)
expect MainMenuManager.Setting_pannel_bg.local_scale == (1, 0, 1)
expect MainMenuManager.Setting_pannel_bg.Image.color == (0.02, 0.03, 0.06, 0)

# A second press while the opening tweens run closes the panel, and it stays closed. The close
# control has no area yet at 0.1 s, so the operation is called as a double tap would reach it.
press MainMenuManager.On_SettingPannel#0
wait 0.1
call MainMenuManager.On_SettingPannel
expect MainMenuManager.isActive == false
wait 2
expect MainMenuManager.Setting_pannel.local_scale == (1, 0, 1)
expect MainMenuManager.Setting_pannel_bg.local_scale == (1, 0, 1)
# And one during the panel's bounce reopens nothing either.
press MainMenuManager.On_SettingPannel#0
wait 0.6
press MainMenuManager.On_SettingPannel#1
wait 2
expect MainMenuManager.Setting_pannel.local_scale == (1, 0, 1)
expect MainMenuManager.isActive == false

# What the sliders stored is what the next start restores.
restart
expect MainMenuManager.BG_Slider.value == 0
expect MainMenuManager.UI_Slider.value == 0.25
