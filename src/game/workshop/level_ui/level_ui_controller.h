#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class LevelSceneController;

// The interface hub of the workshop: references to every interface element and the small
// interface behaviours several parts of the game trigger.
class LevelUIController : public vx::Component {
  VX_CLASS(LevelUIController, vx::Component)

 public:
  vx::Ref<vx::SceneObject> UI_inspection_Panel;
  vx::Ref<vx::SceneObject> IntractClean_btn;
  vx::Ref<vx::Label> NameofComponent;
  vx::Ref<vx::Label> ConditionOfComponent;
  vx::Ref<vx::SceneObject> CompletePopup_Pannel;
  vx::Ref<vx::AudioSource> ScrewOpenSound;
  vx::Ref<vx::AudioSource> ScrewCloseSound;
  vx::Ref<vx::AudioSource> SolderingSound;
  vx::Ref<vx::SceneObject> ConditionPannel;
  vx::Ref<vx::SceneObject> DownArrow;
  vx::Ref<vx::SceneObject> UpArrow;
  bool Cond_IsActive = true;
  vx::Ref<vx::Image> FillBar;
  vx::Ref<vx::Label> FillText;
  vx::Ref<vx::SceneObject> FadeScreen;
  vx::Ref<vx::SceneObject> FadeScreen_ForCamSwitch;
  vx::Ref<vx::Transform> Aim;
  vx::Ref<vx::SceneObject> InterectionButton;
  vx::Ref<vx::SceneObject> TabletLoginUI;
  vx::Ref<vx::SceneObject> TouchDragUI;
  vx::Ref<vx::Label> In_Game_Instruction_Text;
  vx::Ref<vx::SceneObject> GameOverUI;
  vx::Ref<vx::SceneObject> GameWinUI;
  vx::Ref<vx::Image> Clientimage;
  vx::Ref<vx::Label> ClientTaskTxt;
  vx::Ref<vx::Label> RewardTxt;
  std::vector<vx::Flag> MissionList;
  vx::Ref<LevelSceneController> levelSceneController;
  vx::Ref<vx::SceneObject> particle;
  vx::Ref<vx::SceneObject> pause_pnl;
  vx::Ref<vx::SceneObject> skip_timeline_btn;
  vx::Ref<vx::SceneObject> ToggleDisAssamblePanel;
  vx::Ref<vx::Image> RepairFillBar;
  vx::Ref<vx::Label> CompCounterTxt;
  int CompCounter = 0;
  vx::Ref<vx::Label> TotalCounterTxt;
  int TotalCounter = 6;
  vx::Ref<vx::Transform> PanelInToggleDisAssamble;
  vx::Ref<vx::Button> AsableBtn;
  vx::Ref<vx::SceneObject> WarningIMG;

  static vx::RunStatic<vx::Ref<LevelUIController>> instance;

  void on_start() override;

  void PrintNameandCondition(std::string name, bool condition);
  void UnPrintNameAndCondition();
  void On_click_Condition();
  vx::Routine BlinkConditionPannel();
  void ShowWarning(std::string text);
  // The broken-part tile at `slot` becomes a second way to the repair of condition row `row`.
  void link_broken_tile(int slot, vx::SceneObject& row);
  vx::Routine Fadescreenfun(float FadeTime);
  bool IsAllMissionComplete();

  // The end of a won job.
  vx::Routine Fadescreenfun_forCam(float FadeTime);
  vx::Routine Popup_Pannel();
  void GameCompletePopupPannel();
  void GameCompleteTestDevice();
  void onSkip_timeline();

 private:
  vx::Routine CR_Text(std::string text);
  int warnings_shown_ = 0;  // a later warning keeps the line up for its own time
};
