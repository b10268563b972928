# Both share flows: the menu's share control sends the picture of the content once; the
# completion pop-up's control captures the screen and shares it with the invitation and the
# store address; a capture can also be shared under its date and time, and saved pictures go.
start
frames 1
# The menu's share control, tapped: the picture goes to the cache folder whole, then the sheet.
pointer down 205 641
pointer up 205 641
expect trace "share show files \"cache/shared img.png\" subject \"Subject goes here\" text \"Hi! Lets Play a Big Game!\" url \"com.voltaryx.game\""
expect Share.ss == null
frames 1
expect trace "log info \"Share result: Shared, selected app: \""
# The picture was let go with the first share: a second tap warns and shares nothing.
pointer down 205 641
pointer up 205 641
frames 2
expect trace "log warning \"Share: the picture was let go after the first share; nothing is shared\""
expect no-trace "share show"

# The completion pop-up of the workshop (shown here directly; the completion sequence shows it
# after a won job).
restart Level
share result not-shared
set object "CompletePopup".active true
wait 2.1
# The capture is written once the frame is drawn; the share waits for the file in 0.05 s steps.
press Sharing.ShareScreenshotWithText
expect trace "file write \"screenshot.png\""
expect Sharing.url == "https://play.google.com/store/apps/details?id=com.voltaryx.game"
expect static Sharing.sharing == Sharing
frames 3
expect trace "share show files \"screenshot.png\" subject \"Voltaryx\" text \"Explore and release your Inner artist as did I\\nhttps://play.google.com/store/apps/details?id=com.voltaryx.game\\n\" url \"\""
frames 1
expect trace "share result not-shared \"\""
# Each share sends the design event; a later one replaces the picture of the one before.
share result shared
press Sharing.ShareScreenshotWithText
expect trace "analytics design \"Voltaryx:0.1.0:Share : Game Share\""
frames 4
expect trace "share show files \"screenshot.png\" subject \"Voltaryx\""
press Sharing.ShareScreenshotWithText
expect trace "file delete \"screenshot.png\""
frames 4
expect trace "share result shared"

# Capture and share: the file is named by the date and time, the texts are placeholders.
call Sharing.Screenshot
frames 1
expect trace "_screenshot.png\" subject \"Subject goes here\" text \"Hello world!\" url \"\""
# Deleting the saved pictures removes both.
call Sharing.Clear_SavedScreenShots
expect trace "_screenshot.png\""
expect trace "file delete \"screenshot.png\""
call Sharing.Clear_SavedScreenShots
expect no-trace "file delete"

# A picture that never comes (a capture name the platform refuses): the share gives up after
# 5 seconds with an error line and shows nothing.
set Sharing.ScreenshotName "shots/refused.png"
press Sharing.ShareScreenshotWithText
expect trace "log error \"screen capture: 'shots/refused.png' is not a plain file name; refused\""
wait 4.9
expect no-trace "did not appear"
wait 0.2
expect trace "log error \"share: shots/refused.png did not appear within 5 seconds; nothing is shared\""
wait 1
expect no-trace "share show"
