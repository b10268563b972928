# Play goes through the loading screen to the workshop; the persistent ad object is made once and
# kept across the loads, with one initialisation and one banner; returning to the foreground asks
# for an app-open ad, going to the background only logs.
start
# The banner comes from the initialisation's completion, in the first frame.
expect trace "ads show_banner bottom adaptive"
expect object "Ads".Ad.enabled == true
expect static GlobalValues.adsActive == true

# The loading screen shows once play has waited its frame, with whole percentages.
press MainMenuManager.On_Click_LoadGameplay
expect MainMenuManager.Loading_Screen.active == false
frames 1
expect MainMenuManager.Loading_Screen.active == true
expect MainMenuManager.Loading_txt.text == "Loading progress: 0%"
expect trace "log info \"Pro :0\""
frames 1
expect MainMenuManager.Loading_txt.text == "Loading progress: 30%"
expect scene == "MainMenu"
frames 1
expect MainMenuManager.Loading_txt.text == "Loading progress: 60%"
# At 90% the scene may activate: it replaces the menu at the end of that frame.
frames 1
expect scene == "Level"
expect trace "scene load 1 \"Level\""
expect object "Ads".Ad.enabled == true
frames 1
expect no-trace "ads initialize"

# Back in the foreground: an app-open ad, asked for on the main thread in the next frame.
app background
frames 1
expect trace "log info \"App State is Background\""
expect no-trace "show_app_open"
app foreground
expect trace "log info \"App State is Foreground\""
expect no-trace "show_app_open"
frames 1
expect trace "ads show_app_open"

# A third load (the workshop reloads itself once clean) keeps the same object: no second
# initialisation, no second banner.
set LevelSceneController.TotalGarbages 1
goto object "CrumpledPaper"
wait 2.1
press LevelSceneController.On_Click_InteractClean
frames 2
expect trace "scene load 1 \"Level\""
frames 1
expect no-trace "ads"
expect object "Ads".Ad.enabled == true
app background
app foreground
frames 1
expect trace "ads show_app_open"

# Each run initialises the service once, when the menu first makes the object.
restart
expect trace "ads initialize"
# A workshop started on its own has no ad object: nothing initialises the ad service there.
restart Level
frames 2
expect no-trace "ads initialize"
expect static GlobalValues.adsActive == false
