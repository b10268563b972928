#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/workshop/device/electronics.h"
#include "game/workshop/device/tools.h"
#include "game/workshop/level/clients.h"
#include "platform/animation/tween_component.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class LevelUIController;

// The controller of the workshop: walking and inspection modes, garbage, orders, the repair job.
class LevelSceneController : public vx::Component {
  VX_CLASS(LevelSceneController, vx::Component)

 public:
  vx::Ref<vx::SceneObject> HintIF_FirstTime;
  int TotalGarbages = 7;
  vx::Ref<vx::SceneObject> Tablet;
  vx::Ref<vx::SceneObject> TabletInstruction;
  vx::Ref<vx::SceneObject> GarbageInstruction;
  vx::Ref<vx::SceneObject> GarbageCollection;
  float time_toBlink = 60;
  float localTime_Blink = 0;
  vx::Ref<vx::TweenComponent> hintImage_DG;
  vx::Ref<vx::SceneObject> PromptPannel;
  vx::Ref<vx::SceneObject> GiveUpPrompt;  // the question before a job is given up
  vx::Ref<vx::Label> CoinsTXTinInspection;
  vx::Ref<vx::Label> HintTXT;
  vx::Ref<vx::SceneObject> playerCapsule;
  glm::vec3 CapPosition{0.0f};
  glm::vec3 CapRotation{0.0f};
  vx::Ref<vx::SceneObject> assamble_Btn;
  vx::Ref<vx::Label> ToggleAssam_dissamb_TXT;
  bool IsPreforming = false;
  Tools ToolType = Tools::None;
  vx::Ref<vx::SceneObject> ConditionParent;
  vx::Ref<vx::SceneObject> ConditionButton;
  std::vector<vx::Ref<vx::SceneObject>> Condition_Buttons;
  vx::Ref<vx::Image> ClientImage;
  vx::Ref<vx::Label> ClientName;
  vx::Ref<vx::Label> ShortDiscription;
  vx::Ref<vx::Label> LongDiscription;
  vx::Ref<vx::Label> Rewardtxt;
  int ClientButtonIndex = 0;
  bool begaindrag = false;
  vx::Ref<vx::Button> AcceptButton;
  bool IsRotate = false;
  vx::Ref<vx::Button> ISmoveisroatebtn;
  std::shared_ptr<vx::Sprite> RotateSprite;
  std::shared_ptr<vx::Sprite> MoveSprite;
  std::vector<Clients> Client;
  std::vector<vx::Ref<vx::SceneObject>> clientButtons;
  bool isAssembling = false;
  vx::Ref<vx::Transform> spawnpos;
  std::vector<vx::Ref<Electronics>> LevelPrefabs;
  int currentlevel = 0;
  vx::Ref<Electronics> currentPrefab;
  vx::Ref<vx::Transform> cameraPos_on_complete;
  std::vector<vx::Ref<vx::SceneObject>> LevelObjects;
  std::vector<vx::Ref<vx::SceneObject>> LevelObjects_for_anim;
  std::vector<vx::Ref<vx::SceneObject>> Level_timeline;
  static vx::RunStatic<vx::Ref<LevelSceneController>> instance;
  vx::Ref<LevelUIController> LeveluiController;
  std::vector<vx::Ref<vx::SceneObject>> PlayerMovementSystem;
  std::vector<vx::Ref<vx::SceneObject>> InspectionSystem;
  vx::Ref<vx::SceneObject> InteractButton;
  vx::Ref<vx::SceneObject> InteractButtonAssemble;
  float MaxDistance = 0;
  vx::Ref<vx::Transform> Camera2nd;
  vx::RayHit hit;
  vx::Ref<vx::SceneObject> AcceptNotificationUI;
  vx::Ref<vx::SceneObject> AlertNotification;
  std::vector<vx::Ref<vx::SceneObject>> ToolsButtons;
  std::vector<std::shared_ptr<vx::Sprite>> ToolsSprite;
  vx::Ref<vx::Label> HintCountTxt;
  vx::Ref<vx::SceneObject> Toast;
  vx::Ref<vx::Label> InstructionBar;
  bool isGamecompleted = false;
  bool btn_delay = false;
  vx::Ref<vx::SceneObject> Touch;
  static vx::RunStatic<int> DamgeCount;
  int active_level_item = 0;
  float exit_time = 0;

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  // Modes and interaction.
  void On_ClickInteract();
  void Inspection();
  void PlayerMovement();
  void On_Click_InteractClean();
  void showToast(std::string t, float time);
  void HideToast();
  void IsRotate_Ismove();
  void ForceSetPositionAndRotation();
  void UIActivation();

  // Orders.
  void Populatingclients();
  void OnClicK_DisplayTask(int index);
  void Level_Start();

  // Judgement.
  void FinalGameDecession();
  // GIVE UP asks first (GiveUpPrompt); confirmed, the job is lost at once, as a device judged
  // with a broken part: nothing is paid or stored.
  void GiveUp();
  void ConfirmGiveUp();

  // Tools, work steps, repairs and hints.
  void ScrewSelection();
  void SolderSelection();
  void OnClick_DisacssambleBtn();
  void OnClick_AssambleBtn();
  void ToggleAssamble_DissAssamble();
  void On_Click_Repair_Button();
  void CoinsDecreasePnl();
  void CoinsDecreaseinRepare();
  void Visible_item();
  void byWatchVideo();
  void On_ClickResetRotation();
  void OnClick_ScaleAnim();
  void UpdateProgressBar(int val, float fillamount);
  // The assemble toggle unlocks once every broken part found is paid for (at once when none is).
  void unlock_assembly_when_paid();

  // Completion sequence and navigation.
  void Play_timeline();
  vx::Routine delay_Play_timeline();
  void CameraSpriteSelect(vx::Ref<vx::SceneObject> sprite);
  void skip_timeline();
  void On_end_rotate();
  void On_click_pauseBtn();
  void On_click_resume();
  void On_click_home_btn();
  void On_click_restart();
  void RestartGAme();
  // The device test of this job has begun: its timeline is shown.
  bool test_shown() const { return test_shown_; }

 private:
  bool Isinteracting = false;
  int TotalHints = 0;
  bool isLevelSelected = false;
  bool toggle = false;
  bool judged_ = false;
  // The start of every judgement, once a job; false when the job was judged already.
  bool begin_judgement();
  // The device test: its timeline shown, its play started, the pop-up asked for, the picture
  // chosen for the camera order, and the running delayed play.
  bool test_shown_ = false;
  bool test_played_ = false;
  bool popup_asked_ = false;
  vx::Ref<vx::SceneObject> chosen_picture_;
  vx::RoutineId delayed_play_;

  void look_ray();
  vx::Routine PannelActivation(vx::Ref<vx::SceneObject> go);
  void Load_Data();
  void spawn();
  bool AllPartsareGood();
  vx::Routine ShowAd();
  vx::Routine _btn_delay();
  void Reward(bool isDone);
  void Assamble();
  void Disassamble();
  void work_action();
  void set_tool_images(int selected);
  std::string analytics_id() const;
  void show_hint_count();
  void start_delayed_play();
  void end_test();
};
