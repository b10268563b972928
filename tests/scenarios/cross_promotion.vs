# The three cross-promotion tiles show the front of the stored rotation order; a tapped app opens
# its store page and goes to the back; the order survives restarts; a stored order that does not
# fit the app list starts again from the first order.
start
expect trace "log info \"28 Apps\""
frames 1
expect pref int "LatestAds1" == 1
expect pref int "AdsIndex0" == 0
expect pref int "AdsIndex27" == 27
expect CustomAds.appUrls.count == 28
expect CustomAds.appUrls[1] == "com.voltaryx.wireweaver"
expect CustomAds.Ad_Holder1.name == "0"
expect CustomAds.Ad_Holder2.name == "1"
expect CustomAds.Ad_Holder3.name == "2"
expect CustomAds.Ad_Holder1.Image.sprite == "0Ad"
expect CustomAds.Ad_Holder3.Image.sprite == "2Ad"
expect static CustomAds.currentAdIndex == 3

# A tap on the middle tile (app 1): its store page, then app 1 goes to the back and the tile takes
# the app that moved up to the front three.
pointer down 640 164
pointer up 640 164
expect trace "url open \"market://details?id=com.voltaryx.wireweaver\""
expect CustomAds.AdsSequence[1] == 2
expect CustomAds.AdsSequence[27] == 1
expect pref int "AdsIndex1" == 2
expect pref int "AdsIndex26" == 27
expect pref int "AdsIndex27" == 1
expect CustomAds.Ad_Holder2.name == "3"
expect CustomAds.Ad_Holder2.Image.sprite == "3Ad"
expect static CustomAds.currentAdIndex == 3
# The same tile again opens the app it shows now.
pointer down 640 164
pointer up 640 164
expect trace "url open \"market://details?id=com.voltaryx.geargarden\""
expect CustomAds.Ad_Holder2.name == "4"
expect pref int "AdsIndex27" == 3
expect pref int "AdsIndex26" == 1
# The left tile (app 0).
pointer down 460 164
pointer up 460 164
expect trace "url open \"market://details?id=com.voltaryx.fusefrenzy\""
expect CustomAds.Ad_Holder1.name == "5"
expect pref int "AdsIndex0" == 2

# After a restart the first three of the saved order are on tiles 1, 2 and 3.
restart
frames 1
expect CustomAds.AdsSequence[0] == 2
expect CustomAds.Ad_Holder1.name == "2"
expect CustomAds.Ad_Holder2.name == "4"
expect CustomAds.Ad_Holder3.name == "5"
expect CustomAds.AdsSequence[27] == 0
expect no-trace "does not fit"

# A damaged key (an index beyond the list, as a list shorter than the stored order leaves it):
# the order starts again and is stored again.
pref set int "AdsIndex5" 40
restart
frames 1
expect trace "log warning \"the stored order of the promoted apps does not fit the 28 apps; back to the first order\""
expect pref int "AdsIndex5" == 5
expect pref int "AdsIndex0" == 0
expect CustomAds.Ad_Holder1.name == "0"
expect CustomAds.Ad_Holder2.name == "1"
expect CustomAds.Ad_Holder3.name == "2"
# An index twice (another damage) is no rotation either.
pref set int "AdsIndex3" 0
restart
frames 1
expect trace "does not fit the 28 apps"
expect pref int "AdsIndex3" == 3
# A missing key reads as its own position and is no damage.
pref delete "AdsIndex7"
restart
frames 1
expect no-trace "does not fit"
expect CustomAds.AdsSequence[7] == 7
