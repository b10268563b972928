# What a workshop load shows at once, and the small behaviours of the level controller.
pref set int "ItemHint" 0
start Level
expect LevelSceneController.HintCountTxt.text == "Ad"
expect static LevelSceneController.DamgeCount == 0
expect LevelSceneController.CoinsTXTinInspection.text == "0"
expect LevelUIController.TotalCounter == 6
expect LevelUIController.AsableBtn.interactable == false
expect LevelUIController.PanelInToggleDisAssamble.parent.parent == LevelUIController.ToggleDisAssamblePanel
expect trace "IsAllMissionComplete"
# The overlay of the load shows for 2 seconds.
expect LevelUIController.FadeScreen.active == true
wait 2.1
expect LevelUIController.FadeScreen.active == false
pref set int "ItemHint" 3
restart Level
expect LevelSceneController.HintCountTxt.text == "3"

# Two toasts 0.5 s apart with 1 s each: the first hide call hides the second after 0.5 s.
call LevelSceneController.showToast "first" 1
expect LevelSceneController.Toast.active == true
expect LevelSceneController.Toast.child[0].Label.text == "first"
wait 0.5
call LevelSceneController.showToast "second" 1
expect LevelSceneController.Toast.child[0].Label.text == "second"
wait 0.51
expect LevelSceneController.Toast.active == false

# The move/rotate switch shows the mode the next press selects.
expect LevelSceneController.IsRotate == false
call LevelSceneController.IsRotate_Ismove
expect LevelSceneController.IsRotate == true
expect LevelSceneController.ISmoveisroatebtn.target_image.sprite == LevelSceneController.MoveSprite
call LevelSceneController.IsRotate_Ismove
expect LevelSceneController.IsRotate == false
expect LevelSceneController.ISmoveisroatebtn.target_image.sprite == LevelSceneController.RotateSprite

# 60 s after creation without a work action, the hint control's tween is asked to play.
restart Level
expect LevelSceneController.hintImage_DG.playing == false
wait 59
expect LevelSceneController.hintImage_DG.playing == false
wait 1.1
expect LevelSceneController.hintImage_DG.playing == true
