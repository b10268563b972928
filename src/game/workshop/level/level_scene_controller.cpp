/*
 * Runs the repair level from walking about to being paid. A stored key decides whether it opens on
 * cleaning or on the tablet, where accepting an order sets currentlevel. Interacting with the
 * repair table then copies that order's template into currentPrefab, which the work, repair and
 * hint methods act on. Finishing assembly or giving up both go through begin_judgement, which lets
 * a single outcome through. Client, clientButtons, LevelPrefabs and LevelObjects share one index,
 * and Prefs carries coins, hints and finished orders from one scene load to the next.
 */
#include "game/workshop/level/level_scene_controller.h"

#include <limits>

#include "game/ads/ad_calls.h"
#include "game/state/balance_text.h"
#include "game/state/content_bounds.h"
#include "game/state/saturating_int.h"
#include "game/state/stored_keys.h"
#include "game/workshop/level/button_client_script.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/content/scene_loader.h"
#include "platform/core/fault.h"
#include "platform/physics/look_ray.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics.h"
#include "platform/services/prefs.h"

using namespace vx;
namespace keys = vx::game::keys;
using vx::game::kHintsForAnAd;
using vx::game::kOffersAgainAt;
using vx::game::kRepairPrice;

vx::RunStatic<Ref<LevelSceneController>> LevelSceneController::instance;
vx::RunStatic<int> LevelSceneController::DamgeCount{0};

VX_DEFINE_CLASS(LevelSceneController)
void LevelSceneController::describe(ClassBuilder<LevelSceneController>& b) {
  b.unique();
  b.field(VX_MEMBER(HintIF_FirstTime))
      .field(VX_MEMBER(TotalGarbages))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(Tablet))
      .field(VX_MEMBER(TabletInstruction))
      .field(VX_MEMBER(GarbageInstruction))
      .field(VX_MEMBER(GarbageCollection))
      .field(VX_MEMBER(time_toBlink))
      .field(VX_MEMBER(localTime_Blink), kRuntime)
      .field(VX_MEMBER(hintImage_DG), kSerialized | kOptional)
      .field(VX_MEMBER(PromptPannel))
      .field(VX_MEMBER(GiveUpPrompt), kSerialized | kOptional)
      .field(VX_MEMBER(CoinsTXTinInspection))
      .field(VX_MEMBER(HintTXT))
      .field(VX_MEMBER(playerCapsule))
      .field(VX_MEMBER(CapPosition))
      .field(VX_MEMBER(CapRotation))
      .field(VX_MEMBER(assamble_Btn))
      .field(VX_MEMBER(ToggleAssam_dissamb_TXT))
      .field(VX_MEMBER(IsPreforming))
      .field(VX_MEMBER(ToolType))
      .field(VX_MEMBER(ConditionParent))
      .field(VX_MEMBER(ConditionButton))
      .field(VX_MEMBER(Condition_Buttons), kRuntime)
      .field(VX_MEMBER(ClientImage))
      .field(VX_MEMBER(ClientName))
      .field(VX_MEMBER(ShortDiscription))
      .field(VX_MEMBER(LongDiscription))
      .field(VX_MEMBER(Rewardtxt))
      .field(VX_MEMBER(ClientButtonIndex))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(begaindrag))
      .field(VX_MEMBER(AcceptButton))
      .field(VX_MEMBER(IsRotate))
      .field(VX_MEMBER(ISmoveisroatebtn))
      .field(VX_MEMBER(RotateSprite))
      .field(VX_MEMBER(MoveSprite))
      .field(VX_MEMBER(Client))
      .entries(1, game::kMaxOrders)
      .field(VX_MEMBER(clientButtons))
      .field(VX_MEMBER(isAssembling))
      .field(VX_MEMBER(spawnpos))
      .field(VX_MEMBER(LevelPrefabs))
      .field(VX_MEMBER(currentlevel))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(currentPrefab), kRuntime)
      .field(VX_MEMBER(cameraPos_on_complete), kSerialized | kOptional)
      .field(VX_MEMBER(LevelObjects))
      .field(VX_MEMBER(LevelObjects_for_anim), kSerialized | kOptional)
      .field(VX_MEMBER(Level_timeline), kSerialized | kOptional)
      .field(VX_MEMBER(LeveluiController), kRuntime)
      .field(VX_MEMBER(PlayerMovementSystem))
      .field(VX_MEMBER(InspectionSystem))
      .field(VX_MEMBER(InteractButton))
      .field(VX_MEMBER(InteractButtonAssemble))
      .field(VX_MEMBER(MaxDistance))
      .field(VX_MEMBER(Camera2nd))
      .field(VX_MEMBER(Isinteracting), kRuntime)
      .field(VX_MEMBER(hit), kRuntime)
      .field(VX_MEMBER(AcceptNotificationUI))
      .field(VX_MEMBER(AlertNotification))
      .field(VX_MEMBER(ToolsButtons))
      .field(VX_MEMBER(ToolsSprite))
      .field(VX_MEMBER(HintCountTxt))
      .field(VX_MEMBER(TotalHints), kRuntime)
      .field(VX_MEMBER(Toast))
      .field(VX_MEMBER(InstructionBar))
      .field(VX_MEMBER(isLevelSelected), kRuntime)
      .field(VX_MEMBER(isGamecompleted))
      .field(VX_MEMBER(btn_delay))
      .field(VX_MEMBER(Touch), kSerialized | kOptional)
      .field(VX_MEMBER(toggle), kRuntime)
      .field(VX_MEMBER(active_level_item))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(exit_time))
      .op(VX_MEMBER(On_ClickInteract))
      .op(VX_MEMBER(Inspection))
      .op(VX_MEMBER(PlayerMovement))
      .op(VX_MEMBER(On_Click_InteractClean))
      .op(VX_MEMBER(showToast))
      .op(VX_MEMBER(HideToast))
      .op(VX_MEMBER(IsRotate_Ismove))
      .op(VX_MEMBER(ForceSetPositionAndRotation))
      .op(VX_MEMBER(UIActivation))
      .op(VX_MEMBER(Populatingclients))
      .op(VX_MEMBER(OnClicK_DisplayTask))
      .op(VX_MEMBER(Level_Start))
      .op(VX_MEMBER(FinalGameDecession))
      .op(VX_MEMBER(GiveUp))
      .op(VX_MEMBER(ConfirmGiveUp))
      .op(VX_MEMBER(ScrewSelection))
      .op(VX_MEMBER(SolderSelection))
      .op(VX_MEMBER(OnClick_DisacssambleBtn))
      .op(VX_MEMBER(OnClick_AssambleBtn))
      .op(VX_MEMBER(ToggleAssamble_DissAssamble))
      .op(VX_MEMBER(On_Click_Repair_Button))
      .op(VX_MEMBER(CoinsDecreasePnl))
      .op(VX_MEMBER(CoinsDecreaseinRepare))
      .op(VX_MEMBER(Visible_item))
      .op(VX_MEMBER(byWatchVideo))
      .op(VX_MEMBER(On_ClickResetRotation))
      .op(VX_MEMBER(OnClick_ScaleAnim))
      .op(VX_MEMBER(UpdateProgressBar))
      .op(VX_MEMBER(Play_timeline))
      .op(VX_MEMBER(delay_Play_timeline))
      .op(VX_MEMBER(CameraSpriteSelect))
      .op(VX_MEMBER(skip_timeline))
      .op(VX_MEMBER(On_end_rotate))
      .op(VX_MEMBER(On_click_pauseBtn))
      .op(VX_MEMBER(On_click_resume))
      .op(VX_MEMBER(On_click_home_btn))
      .op(VX_MEMBER(On_click_restart))
      .op(VX_MEMBER(RestartGAme))
      .parallel("clientButtons", "Client")
      .parallel("LevelPrefabs", "Client")
      .parallel("LevelObjects", "Client")
      .parallel("LevelObjects_for_anim", "Client")
      .parallel("Level_timeline", "Client")
      .static_field(VX_MEMBER(instance))
      .static_field(VX_MEMBER(DamgeCount));
}

void LevelSceneController::show_hint_count() {
  // At zero the label offers an ad instead of a number, matching Visible_item, which goes to
  // byWatchVideo when no hints are left.
  HintCountTxt->text = TotalHints == 0 ? "Ad" : std::to_string(TotalHints);
}

// ---- creation, first frame, each frame ----

void LevelSceneController::on_create() {
  // The count is static, so it belongs to no single controller and is zeroed for each new one.
  DamgeCount = 0;
  localTime_Blink = time_toBlink;
  instance = this;
  LeveluiController = component<LevelUIController>();
  start_routine(LeveluiController->Fadescreenfun(2));
  // The key is written when the last piece of garbage is cleaned. That step also reloads the
  // scene, so the same controller class comes back through here and takes the tablet branch.
  if (Prefs::has(keys::kCleaned.name)) {
    Tablet->set_active(true);
    TabletInstruction->set_active(true);
    InstructionBar->text = "FIND TABLET AND SEE IF THERE IS ANY PENDING ORDER TO COMPLETE...";
  } else {
    GarbageCollection->set_active(true);
    GarbageInstruction->set_active(true);
  }
  TotalHints = Prefs::get_int(keys::kHints.name, keys::kHints.when_absent);
  show_hint_count();
}

void LevelSceneController::on_start() {
  // Finished orders have to be marked before the tablet is opened, because Populatingclients
  // leaves out those with Isdone set.
  Load_Data();
  CoinsTXTinInspection->text = game::balance_text(Prefs::get_int(keys::kCoins.name));
  start_routine(ShowAd());
}

void LevelSceneController::on_frame() {
  // Counts down the time without a work step. Once it reaches zero, play() is called each frame
  // until work_action refills the countdown and pauses the hint.
  localTime_Blink -= GameTime::frame_time();
  if (localTime_Blink <= 0) hintImage_DG->play();
  // While interacting, no new ray is cast, so hit keeps the object the player chose and Inspection
  // can still read it.
  if (!Isinteracting) look_ray();
}

void LevelSceneController::look_ray() {
  // A miss hides both buttons and returns before hit.object is read, so the code below runs only
  // with something under the crosshair.
  if (!LookRay::cast(MaxDistance, hit)) {
    LeveluiController->InterectionButton->set_active(false);
    LeveluiController->IntractClean_btn->set_active(false);
    return;
  }
  SceneObject& target = *hit.object;
  LeveluiController->InterectionButton->set_active(target.has_tag("Interactable") ||
                                                   target.has_tag("Tablet"));
  if (target.has_tag("Garbage")) LeveluiController->IntractClean_btn->set_active(true);
}

// ---- walking and inspection ----

void LevelSceneController::On_ClickInteract() {
  // One control both enters and leaves an interaction, and Isinteracting says which way this press
  // goes. On leaving, the bar's text changes only if an order has been taken.
  if (Isinteracting) {
    if (isLevelSelected) InstructionBar->text = "Goto Repair Table ";
    Isinteracting = false;
    PlayerMovement();
  } else {
    Isinteracting = true;
    Inspection();
    // The text sits inside a bar, so its parent is switched off to hide the whole bar; a label
    // without a parent is reported as a fault.
    Transform* bar = InstructionBar->transform().parent();
    if (!bar) fault("InstructionBar has no parent");
    bar->object().set_active(false);
  }
}

void LevelSceneController::Inspection() {
  // The two object groups are swapped before the target is looked at, so the walking set goes off
  // even when hit holds no object. The tag then decides between the tablet login and the repair
  // view.
  for (auto& o : PlayerMovementSystem) o->set_active(false);
  for (auto& o : InspectionSystem) o->set_active(true);
  SceneObject* target = hit.object.get();
  if (!target) return;
  if (target->has_tag("Tablet")) {
    start_routine(PannelActivation(LeveluiController->TabletLoginUI));
  } else if (target->has_tag("Interactable")) {
    // The repair table's interface belongs to the repair view only, not to the tablet's.
    LeveluiController->UI_inspection_Panel->set_active(true);
    // spawn sets currentPrefab, which the work controls of the repair view dereference, so the
    // device is made before UIActivation turns on the drag area a second later.
    spawn();
    start_routine(LeveluiController->Fadescreenfun(2));
    Camera2nd->object().set_active(true);
    target->set_active(false);
    // The method is named by a string, so renaming UIActivation means changing this text too.
    call_later("UIActivation", 1);
  }
}

void LevelSceneController::PlayerMovement() {
  for (auto& o : PlayerMovementSystem) o->set_active(true);
  for (auto& o : InspectionSystem) o->set_active(false);
  LeveluiController->UI_inspection_Panel->set_active(false);
  Camera2nd->object().set_active(false);
}

Routine LevelSceneController::PannelActivation(Ref<SceneObject> go) {
  // The order list is filled before the half-second wait, so its entries are already in place when
  // the panel appears.
  Populatingclients();
  co_await seconds(0.5);
  go->set_active(true);
}

std::string LevelSceneController::analytics_id() const {
  // An index outside LevelPrefabs, or an empty slot in it, gives the plain "Level" id. The start
  // and complete events both use this method, so they carry the same id as long as currentlevel is
  // unchanged.
  if (currentlevel < 0 || currentlevel >= static_cast<int>(LevelPrefabs.size())) return "Level";
  const Electronics* device = LevelPrefabs[static_cast<std::size_t>(currentlevel)].get();
  return device ? "Level" + device->name() : "Level";
}

void LevelSceneController::UIActivation() {
  Analytics::current().progression_event(ProgressionStatus::Start, analytics_id());
  LeveluiController->TouchDragUI->set_active(true);
}

// ---- garbage, toast, switches ----

void LevelSceneController::On_Click_InteractClean() {
  // The button acts on whatever hit holds at the time of the press, so the object is checked
  // again: it may be gone, or may not be garbage.
  SceneObject* target = hit.object.get();
  if (!target || !target->has_tag("Garbage")) return;
  --TotalGarbages;
  object().world().destroy(*target);
  // Removing the last piece stores the cleaned key before reloading, since the new controller
  // reads that key in on_create. With TotalGarbages at 2, the first press leaves 1 and stays in
  // the scene; the second leaves 0 and reloads.
  if (TotalGarbages <= 0) {
    Prefs::set_int(keys::kCleaned.name, 1);
    SceneLoader::current().load(SceneLoader::current().active_scene_name());
  }
}

void LevelSceneController::showToast(std::string t, float time) {
  Toast->set_active(true);
  // The toast's first child must carry the Label that shows the text.
  Toast->transform().require_child(0).object().require_component<Label>().text = std::move(t);
  call_later("HideToast", time);
}

void LevelSceneController::HideToast() { Toast->set_active(false); }

void LevelSceneController::IsRotate_Ismove() {
  Image& image = *ISmoveisroatebtn->target_image;
  // The sprite shows the mode that the next press will bring: leaving rotate mode shows
  // RotateSprite, entering it shows MoveSprite. The inspection camera pans only while IsRotate is
  // false, and ObjectTransform turns the device only while it is true.
  if (IsRotate) {
    IsRotate = false;
    image.sprite = RotateSprite;
  } else {
    image.sprite = MoveSprite;
    IsRotate = true;
  }
}

void LevelSceneController::ForceSetPositionAndRotation() {
  // From here on, leaving an interaction tells the player to go to the repair table.
  isLevelSelected = true;
  playerCapsule->transform().set_position(CapPosition);
  playerCapsule->transform().set_rotation(quat_from_euler(CapRotation));
}

// ---- orders ----

void LevelSceneController::Load_Data() {
  // The stored count is one less than the number of wins, because the first win stores 0. The keys
  // are removed before the loop below reads them, so the orders they marked are on offer again in
  // this load.
  if (Prefs::get_int(keys::kLevelCount.name) >= kOffersAgainAt)
    for (int i = 0; i < keys::kOrderKeys; ++i) Prefs::remove(keys::order_done(i));
  // A key's presence marks the order as done, whatever its value: FinalGameDecession stores the
  // order's index, which is 0 for the first one. Client is indexed only where a key exists.
  for (int i = 0; i <= 5; ++i)
    if (Prefs::has(keys::order_done(i))) vx::at(Client, i).Isdone = true;
}

void LevelSceneController::Populatingclients() {
  // k limits how many unfinished orders are listed, taken from the front of the table. With orders
  // 0 and 2 done and k at 2, buttons 1 and 3 are shown. Each listed order is also displayed, so
  // order 3, the last one, is left selected until the player picks another.
  const int k = Random::between(1, 3);
  int listed = 0;
  for (int i = 0; i < static_cast<int>(Client.size()); ++i) {
    const Clients& order = Client[static_cast<std::size_t>(i)];
    if (order.Isdone) continue;
    // Button i belongs to order i even when earlier orders are skipped, so the index also serves
    // for the display. The button's children are read by position: image, name, short description.
    SceneObject& button = *vx::at(clientButtons, i);
    button.set_active(true);
    Transform& t = button.transform();
    t.require_child(0).object().require_component<Image>().sprite = order.ClientImage;
    t.require_child(1).object().require_component<Label>().text = order.ClientName;
    t.require_child(2).object().require_component<Label>().text = order.ShortDiscription;
    ++listed;
    OnClicK_DisplayTask(i);
    if (listed == k) break;
  }
}

void LevelSceneController::OnClicK_DisplayTask(int index) {
  // Displaying an order also selects it: Level_Start takes whatever index was stored here last.
  ClientButtonIndex = index;
  const Clients& order = vx::at(Client, index);
  ClientImage->sprite = order.ClientImage;
  ClientName->text = order.ClientName;
  ShortDiscription->text = order.ShortDiscription;
  LongDiscription->text = order.longDiscription;
  Rewardtxt->text = std::to_string(order.JobReward);
}

void LevelSceneController::Level_Start() {
  Image& image = *AcceptButton->target_image;
  image.color = Color{0.5f, 0.5f, 0.5f, 1};
  // If no order is active yet, the first accept marks the whole table active, not just the chosen
  // order. A later accept then meets an active order at the first entry, shows the alert and
  // returns before currentlevel changes, so the job in hand is kept.
  for (Clients& order : Client) {
    if (order.isActive) {
      AlertNotification->set_active(true);
      return;
    }
    order.isActive = true;
    AcceptNotificationUI->set_active(true);
  }
  // spawn, the analytics id and the payment all go by currentlevel, so browsing other orders
  // afterwards moves ClientButtonIndex without changing the job.
  currentlevel = ClientButtonIndex;
  active_level_item = ClientButtonIndex;
  for (std::size_t i = 0; i < LevelObjects.size(); ++i)
    LevelObjects[i]->set_active(static_cast<int>(i) == ClientButtonIndex);
}

// ---- placing the device ----

void LevelSceneController::spawn() {
  // The copy stands at spawnpos but keeps the template's own rotation, so each device can be
  // authored with the pose it should have on the table.
  Electronics& tmpl = *vx::at(LevelPrefabs, currentlevel);
  World& world = object().world();
  SceneObject& device =
      world.copy(tmpl.object(), spawnpos->position(), tmpl.transform().rotation());
  currentPrefab = device.component<Electronics>();
  // One condition row is added under ConditionParent for each part, in the order of the parts.
  const std::size_t count = currentPrefab->parts.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& row = world.copy(*ConditionButton, &ConditionParent->transform());
    Condition_Buttons.push_back(&row);
  }
  // The key is first written by a win, so this hint appears at each spawn until then. Only its
  // presence counts; the value stored is 0.
  if (!Prefs::has(keys::kFirstTime.name)) HintIF_FirstTime->set_active(true);
}

// ---- judgement and payment ----

bool LevelSceneController::AllPartsareGood() {
  // One faulty part is enough to fail the job. A device with no parts counts as good.
  for (const Parts& p : currentPrefab->parts)
    if (!p.Condition) return false;
  return true;
}

bool LevelSceneController::begin_judgement() {
  // A job is judged and paid once: the device may ask again when its first part is back.
  if (judged_) return false;
  // Set before anything else, so whichever of giving up and finishing comes first decides the job,
  // and the other gets false and shows no outcome. isGamecompleted, set below, also turns away
  // later hint and give-up presses.
  judged_ = true;
  Analytics::current().progression_event(ProgressionStatus::Complete, analytics_id());
  currentPrefab->index = 0;
  hintImage_DG->object().set_active(false);
  isGamecompleted = true;
  return true;
}

void LevelSceneController::GiveUp() {
  // Giving up needs a device on the table and a job not yet judged. Without an authored prompt, it
  // takes effect at once.
  if (!currentPrefab || isGamecompleted) return;
  if (GiveUpPrompt)
    GiveUpPrompt->set_active(true);
  else
    ConfirmGiveUp();
}

void LevelSceneController::ConfirmGiveUp() {
  if (GiveUpPrompt) GiveUpPrompt->set_active(false);
  // The device is tested first because begin_judgement dereferences currentPrefab.
  if (!currentPrefab || !begin_judgement()) return;
  LeveluiController->GameOverUI->set_active(true);
}

void LevelSceneController::FinalGameDecession() {
  if (!begin_judgement()) return;
  // A job assembled with a faulty part still in it is lost: it has already been judged, and
  // neither coins nor a done key are stored.
  if (!AllPartsareGood()) {
    LeveluiController->GameOverUI->set_active(true);
    return;
  }
  const Clients& order = vx::at(Client, currentlevel);
  Touch->set_active(false);
  LeveluiController->GameWinUI->set_active(true);
  LeveluiController->Clientimage->sprite = order.ClientImage;
  LeveluiController->ClientTaskTxt->text = order.longDiscription;
  LeveluiController->RewardTxt->text = " + " + std::to_string(order.JobReward) + "  $ ";
  Prefs::add_int(keys::kCoins.name, order.JobReward);
  // 0 for the first win, one more for each later one.
  Prefs::add_int(keys::kLevelCount.name, 1, -1);
  // Load_Data looks for this key at the next scene load and takes the order off the list.
  Prefs::set_int(keys::order_done(currentlevel), currentlevel);
  Prefs::set_int(keys::kFirstTime.name, 0);
}

// ---- tools and work steps ----

void LevelSceneController::set_tool_images(int selected) {
  // Sprite slot 1 is the selected look and slot 0 the other. Choosing the screw tool passes 0, so
  // button 0 gets sprite 1 and button 1 gets sprite 0.
  for (int i = 0; i < 2; ++i) {
    SceneObject& button = *vx::at(ToolsButtons, i);
    button.require_component<Image>().sprite = vx::at(ToolsSprite, i == selected ? 1 : 0);
  }
}

void LevelSceneController::ScrewSelection() {
  set_tool_images(0);
  ToolType = Tools::Screw;
}

void LevelSceneController::SolderSelection() {
  set_tool_images(1);
  ToolType = Tools::Solder;
}

void LevelSceneController::work_action() {
  // Each work step starts the idle countdown afresh, so the hint image plays only after
  // time_toBlink without one.
  localTime_Blink = time_toBlink;
  hintImage_DG->pause();
}

void LevelSceneController::OnClick_DisacssambleBtn() {
  work_action();
  currentPrefab->On_Click_DisassambleBtn();
}

void LevelSceneController::OnClick_AssambleBtn() {
  work_action();
  currentPrefab->On_Click_AssambleBtn();
}

void LevelSceneController::ToggleAssamble_DissAssamble() {
  // toggle is true while assembling, and the label names the mode just entered, not the one a
  // press would lead to.
  if (toggle) {
    toggle = false;
    Disassamble();
    ToggleAssam_dissamb_TXT->text = "Disassemble";
  } else {
    ToggleAssam_dissamb_TXT->text = "Assemble";
    Assamble();
    toggle = true;
  }
}

void LevelSceneController::Assamble() {
  Electronics& device = *currentPrefab;
  const int n = static_cast<int>(device.parts.size());
  const int i = device.index;
  // Picks the part to put back first. With 4 parts, index 4 means all are off, so work starts at
  // 3. At index 2, a count of 0 leaves nothing to put back there and moves to 1, while a count of
  // 1 stays at 2. At index 0 with a count of 0 the device is whole again, and the job is judged.
  if (i == n) {
    device.index = n - 1;
  } else if (vx::at(device.parts, i).count == 0) {
    if (i >= 1)
      device.index = i - 1;
    else
      FinalGameDecession();
  }
  isAssembling = true;
  device.ColliderSwitchingAssemble();
  InteractButton->set_active(false);
  InteractButtonAssemble->set_active(false);
  device.show_current_part_hint();
}

void LevelSceneController::Disassamble() {
  Electronics& device = *currentPrefab;
  isAssembling = false;
  Parts& r = vx::at(device.parts, device.index);
  // A part with child pieces is passed only when its count has reached Totalcount: with a total of
  // 4, a count of 3 stays on the part and 4 moves on. A part without children is passed at once.
  // Passing the last part makes index equal to the number of parts, the state that
  // ButtonClientScript requires for repairs.
  if (r.part->transform().child_count() > 0) {
    if (r.count >= r.Totalcount) device.index += 1;
  } else {
    device.index += 1;
  }
  device.ColliderSwitching();
  InteractButton->set_active(false);
  InteractButtonAssemble->set_active(false);
  device.show_current_part_hint();
}

// ---- repairs ----

void LevelSceneController::On_Click_Repair_Button() {
  // Each call mends the first faulty part and stops. With conditions good, bad, bad, the first
  // press mends the second part and the next press the third, whichever row was pressed.
  for (Parts& p : currentPrefab->parts) {
    if (!p.Condition) {
      p.Condition = true;
      return;
    }
  }
}

void LevelSceneController::CoinsDecreasePnl() { PromptPannel->set_active(true); }

void LevelSceneController::CoinsDecreaseinRepare() {
  // DamgeCount holds the repairs still to be paid for, so the total less this count is the number
  // paid. With a total of 3 and a count of 3, one payment leaves 2, shows "1" and adds a third to
  // the bar.
  DamgeCount -= 1;
  LevelUIController& ui = *LevelUIController::instance;
  ui.CompCounterTxt->text = std::to_string(ui.TotalCounter - DamgeCount);
  Image& bar = *ui.RepairFillBar;
  // Single precision on purpose: twelve steps of 1/12 end just below a full bar.
  const float step = ui.TotalCounter != 0 ? 1.0f / static_cast<float>(ui.TotalCounter)
                                          : std::numeric_limits<float>::infinity();
  bar.set_fill_amount(bar.shown_fill() + step);
  CoinsTXTinInspection->text = game::balance_text(Prefs::add_int(keys::kCoins.name, -kRepairPrice));
  PromptPannel->set_active(false);
  // Has to follow the decrease of DamgeCount, from which it works out the number paid.
  unlock_assembly_when_paid();
}

void LevelSceneController::unlock_assembly_when_paid() {
  // Counted, not read off the bar: the single-precision sum of n steps of 1/n stays below 1 for
  // some n (12 the first), which would lock the toggle for good.
  LevelUIController& ui = *LevelUIController::instance;
  // With a total of 12, a DamgeCount of 1 gives 11 paid and the toggle stays as it is; 0 gives 12
  // and unlocks it.
  const int paid = ui.TotalCounter - DamgeCount;
  if (paid >= ui.TotalCounter) ui.AsableBtn->interactable = true;
}

// ---- hints and ads ----

void LevelSceneController::Visible_item() {
  // The hint control stays on screen while the tablet is open: with no device there is nothing
  // to highlight, so the press is ignored rather than spending a hint or offering an ad.
  if (isGamecompleted || btn_delay || !currentPrefab) return;
  // Blocks further presses for five seconds, whether this one ends in a highlight, an ad or just a
  // toast, so a quick double press cannot spend two hints.
  btn_delay = true;
  start_routine(_btn_delay());
  work_action();
  // Without hints the press leads to an ad and ends there; a granted reward adds to the count, and
  // highlighting takes another press.
  if (TotalHints == 0) {
    byWatchVideo();
    return;
  }
  // A hint lights the pieces up wherever the crosshair is: only freezing what the aim shows
  // would charge for nothing while the aim is off the device. With nothing to press there is
  // nothing to show, and nothing is charged.
  Electronics& device = *currentPrefab;
  if (!device.has_pressable_piece()) {
    showToast("NOTHING TO HIGHLIGHT NOW", 1.5f);
    return;
  }
  showToast("Iteract with Highligthed item", 1);
  device.HighLight();
  device.isHighLightActive = true;
  // The stored count moves by the step, so a second copy's hints are not written over.
  TotalHints = Prefs::add_int(keys::kHints.name, -1, keys::kHints.when_absent);
  show_hint_count();
}

Routine LevelSceneController::_btn_delay() {
  co_await seconds(5);
  btn_delay = false;
}

void LevelSceneController::byWatchVideo() {
  // The callback may run after the ad, when this controller could be gone, so it holds a Ref and
  // calls Reward only if that still yields an object.
  Ref<LevelSceneController> self(this);
  auto reward = [self](bool done) {
    if (LevelSceneController* c = self.get()) c->Reward(done);
  };
  // A rewarded video is preferred, then a rewarded interstitial; if neither is available, a toast
  // says so and the hint count stays as it was.
  if (AdCalls::is_rewarded_video_available())
    AdCalls::show_rewarded_video(reward);
  else if (AdCalls::is_rewarded_interstitial_available())
    AdCalls::show_rewarded_interstitial(reward);
  else
    showToast("AD Not Available", 1.5f);
}

void LevelSceneController::Reward(bool isDone) {
  if (!isDone) return;
  // The reward is added to the stored count, with when_absent as the starting value if none has
  // been stored yet.
  TotalHints = Prefs::add_int(keys::kHints.name, kHintsForAnAd, keys::kHints.when_absent);
  HintCountTxt->text = std::to_string(TotalHints);
}

Routine LevelSceneController::ShowAd() {
  // One interstitial is requested 90 seconds after the level starts; there is no loop, so it is
  // not repeated for this controller.
  co_await seconds(90);
  AdCalls::show_interstitial();
}

// ---- other controls ----

void LevelSceneController::On_ClickResetRotation() {
  // With no device spawned yet there is nothing to turn back, so the press is ignored.
  if (currentPrefab) currentPrefab->rotation_Reset();
}

void LevelSceneController::OnClick_ScaleAnim() {
  assamble_Btn->require_component<Animator>().set_bool("scale", false);
}

void LevelSceneController::UpdateProgressBar(int val, float fillamount) {
  // The bar and the text are set from separate arguments, so the caller must keep them in step,
  // for example 50 with 0.5.
  LeveluiController->FillBar->set_fill_amount(fillamount);
  LeveluiController->FillText->text = std::to_string(val) + "%";
}
