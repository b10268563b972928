/*
 * Declares the component that holds the workshop's interface references in public fields, for
 * other code to reach through the static instance. Its own methods drive just a few of them: the
 * name and condition texts, the condition panel with its arrows, the warning and the fade screen.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/scene/transform.h"

// A forward declaration is enough for the handle below; the source file includes the full class.
class LevelSceneController;

// The interface hub of the workshop: references to every interface element and the small
// interface behaviours several parts of the game trigger.
class LevelUIController : public vx::Component {
  VX_CLASS(LevelUIController, vx::Component)

 public:
  vx::Ref<vx::GameObject> UI_inspection_Panel;
  vx::Ref<vx::GameObject> IntractClean_btn;
  vx::Ref<vx::Text> NameofComponent;
  vx::Ref<vx::Text> ConditionOfComponent;
  vx::Ref<vx::GameObject> CompletePopup_Pannel;
  vx::Ref<vx::AudioSource> ScrewOpenSound;
  vx::Ref<vx::AudioSource> ScrewCloseSound;
  vx::Ref<vx::AudioSource> SolderingSound;
  vx::Ref<vx::GameObject> ConditionPannel;
  vx::Ref<vx::GameObject> DownArrow;
  vx::Ref<vx::GameObject> UpArrow;
  // Starts true, so the first click closes the panel. The scene has to start with the panel open
  // and the arrows to match, or the first click will seem to do nothing.
  bool Cond_IsActive = true;
  vx::Ref<vx::Image> FillBar;
  vx::Ref<vx::Text> FillText;
  vx::Ref<vx::GameObject> FadeScreen;
  vx::Ref<vx::GameObject> FadeScreen_ForCamSwitch;
  vx::Ref<vx::Transform> Aim;
  vx::Ref<vx::GameObject> InterectionButton;
  vx::Ref<vx::GameObject> TabletLoginUI;
  vx::Ref<vx::GameObject> TouchDragUI;
  // ShowWarning writes here and empties it a second later, so other text placed here does not
  // survive a warning.
  vx::Ref<vx::Text> In_Game_Instruction_Text;
  vx::Ref<vx::GameObject> GameOverUI;
  vx::Ref<vx::GameObject> GameWinUI;
  vx::Ref<vx::Image> Clientimage;
  vx::Ref<vx::Text> ClientTaskTxt;
  vx::Ref<vx::Text> RewardTxt;
  // One flag per mission; IsAllMissionComplete needs every one of them set.
  std::vector<vx::Flag> MissionList;
  vx::Ref<LevelSceneController> levelSceneController;
  vx::Ref<vx::GameObject> particle;
  vx::Ref<vx::GameObject> pause_pnl;
  vx::Ref<vx::GameObject> skip_timeline_btn;
  vx::Ref<vx::GameObject> ToggleDisAssamblePanel;
  vx::Ref<vx::Image> RepairFillBar;
  vx::Ref<vx::Text> CompCounterTxt;
  int CompCounter = 0;
  vx::Ref<vx::Text> TotalCounterTxt;
  int TotalCounter = 6;
  // Found at startup from the children of ToggleDisAssamblePanel, so it is not to be used before
  // that.
  vx::Ref<vx::Transform> PanelInToggleDisAssamble;
  vx::Ref<vx::Button> AsableBtn;
  vx::Ref<vx::GameObject> WarningIMG;

  static vx::Ref<LevelUIController> instance;

  void Start() override;

  void PrintNameandCondition(std::string name, bool condition);
  void UnPrintNameAndCondition();
  void On_click_Condition();
  vx::Routine BlinkConditionPannel();
  void ShowWarning(std::string text);
  vx::Routine Fadescreenfun(float FadeTime);
  bool IsAllMissionComplete();

  // A static outlives the object it refers to, so it has to be cleared separately.
  static void reset_statics() { instance.reset(); }

 private:
  vx::Routine CR_Text(std::string text);
};
