/*
 * Holds the state of one workshop visit and declares the operations on it, from walking and
 * inspection through taking an order to repair, judgement and hints. State is kept in plain
 * members that the operations share, so a value left by one step is what the next one reads.
 * Interface elements are reached through Refs held here or through LeveluiController, which holds
 * a Ref back to this controller. The static members belong to the class and not to one controller,
 * and reset_statics exists for them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/workshop/electronics.h"
#include "game/workshop/tools.h"
#include "game/workshop/clients.h"
#include "platform/ui/button.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/scene/transform.h"
#include "platform/animation/tween_component.h"

// The two controllers refer to each other, so each header only names the other class and holds a
// Ref to it. A source file that calls through LeveluiController has to include the interface
// controller's header itself.
class LevelUIController;

// The controller of the workshop: walking and inspection modes, garbage, orders, the repair job.
class LevelSceneController : public vx::Component {
  VX_CLASS(LevelSceneController, vx::Component)

 public:
  vx::Ref<vx::GameObject> HintIF_FirstTime;
  int TotalGarbages = 7;
  vx::Ref<vx::GameObject> Tablet;
  vx::Ref<vx::GameObject> TabletInstruction;
  vx::Ref<vx::GameObject> GarbageInstruction;
  vx::Ref<vx::GameObject> GarbageCollection;
  float time_toBlink = 60;
  float localTime_Blink = 0;
  vx::Ref<vx::TweenComponent> hintImage_DG;
  vx::Ref<vx::GameObject> PromptPannel;
  vx::Ref<vx::Text> CoinsTXTinInspection;
  vx::Ref<vx::Text> HintTXT;
  vx::Ref<vx::GameObject> playerCapsule;
  glm::vec3 CapPosition{0.0f};
  glm::vec3 CapRotation{0.0f};
  vx::Ref<vx::GameObject> assamble_Btn;
  vx::Ref<vx::Text> ToggleAssam_dissamb_TXT;
  bool IsPreforming = false;
  // Starts with no tool, so work that depends on the tool has to cope with None.
  Tools ToolType = Tools::None;
  vx::Ref<vx::GameObject> ConditionParent;
  vx::Ref<vx::GameObject> ConditionButton;
  std::vector<vx::Ref<vx::GameObject>> Condition_Buttons;
  vx::Ref<vx::Image> ClientImage;
  vx::Ref<vx::Text> ClientName;
  vx::Ref<vx::Text> ShortDiscription;
  vx::Ref<vx::Text> LongDiscription;
  vx::Ref<vx::Text> Rewardtxt;
  int ClientButtonIndex = 0;
  bool begaindrag = false;
  vx::Ref<vx::Button> AcceptButton;
  bool IsRotate = false;
  vx::Ref<vx::Button> ISmoveisroatebtn;
  std::shared_ptr<vx::Sprite> RotateSprite;
  std::shared_ptr<vx::Sprite> MoveSprite;
  std::vector<Clients> Client;
  std::vector<vx::Ref<vx::GameObject>> clientButtons;
  bool isAssembling = false;
  vx::Ref<vx::Transform> spawnpos;
  std::vector<vx::Ref<Electronics>> LevelPrefabs;
  int currentlevel = 0;
  // Empty until a device is set. Hiding it for the device test and showing it afterwards both
  // check for that, while On_end_rotate uses it directly and so needs a device in place.
  vx::Ref<Electronics> currentPrefab;
  // On_end_rotate moves Camera2nd to this transform's position and angles in half a second, so
  // both must be set up for the final view.
  vx::Ref<vx::Transform> cameraPos_on_complete;
  std::vector<vx::Ref<vx::GameObject>> LevelObjects;
  // The completion code picks from this list and from Level_timeline with the same
  // active_level_item, so the two must keep the same order. With item 2, entry 2 of both is used.
  std::vector<vx::Ref<vx::GameObject>> LevelObjects_for_anim;
  std::vector<vx::Ref<vx::GameObject>> Level_timeline;
  // One slot for the whole class. A static member is not remade when a scene loads, so it keeps
  // its old value until something writes it again.
  static vx::Ref<LevelSceneController> instance;
  vx::Ref<LevelUIController> LeveluiController;
  std::vector<vx::Ref<vx::GameObject>> PlayerMovementSystem;
  std::vector<vx::Ref<vx::GameObject>> InspectionSystem;
  vx::Ref<vx::GameObject> InteractButton;
  vx::Ref<vx::GameObject> InteractButtonAssemble;
  float MaxDistance = 0;
  // Its object must carry a VirtualCamera, since On_end_rotate sets the field of view there before
  // moving it.
  vx::Ref<vx::Transform> Camera2nd;
  vx::RaycastHit hit;
  vx::Ref<vx::GameObject> AcceptNotificationUI;
  vx::Ref<vx::GameObject> AlertNotification;
  std::vector<vx::Ref<vx::GameObject>> ToolsButtons;
  std::vector<std::shared_ptr<vx::Sprite>> ToolsSprite;
  vx::Ref<vx::Text> HintCountTxt;
  vx::Ref<vx::GameObject> Toast;
  vx::Ref<vx::Text> InstructionBar;
  bool isGamecompleted = false;
  bool btn_delay = false;
  vx::Ref<vx::GameObject> Touch;
  // Being static, the count survives the controller that raised it; a restarted job would go on
  // from the old number if nothing cleared it.
  static int DamgeCount;
  int active_level_item = 0;
  // The chosen timeline's duration in seconds. It is read when the test is shown, before the
  // delayed play waits that long for the end.
  float exit_time = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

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

  // Callable without a controller, because the static members can outlive the last one. A new
  // static that must start fresh belongs in here too.
  static void reset_statics();

 private:
  bool Isinteracting = false;
  int TotalHints = 0;
  bool isLevelSelected = false;
  bool toggle = false;

  void look_ray();
  // The Ref is taken by value so that the routine still has its own copy after it has been
  // suspended and the caller's is gone.
  vx::Routine PannelActivation(vx::Ref<vx::GameObject> go);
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
  // On_click_home_btn reports a failed progression under this id before it loads scene 0.
  std::string analytics_id() const;
  void show_hint_count();
};
