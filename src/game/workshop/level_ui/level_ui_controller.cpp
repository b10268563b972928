/*
 * Drives the workshop's shared interface: the folding condition list, part readouts, timed
 * warnings, fades and the pop-up that ends a won job. Timed effects are routines that switch an
 * element on, wait and switch it off, so their callers carry on at once. The end of a job passes
 * back and forth with the level controller: GameCompleteTestDevice starts the test there, and its
 * end calls GameCompletePopupPannel here. on_start must run before link_broken_tile, which needs
 * the panel found there.
 */
#include "game/workshop/level_ui/level_ui_controller.h"

#include "game/state/content_bounds.h"
#include "game/state/stored_keys.h"
#include "game/workshop/level/button_client_script.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/repair_tiles.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/tween.h"
#include "platform/services/prefs.h"

using namespace vx;

vx::RunStatic<Ref<LevelUIController>> LevelUIController::instance;

VX_DEFINE_CLASS(LevelUIController)
void LevelUIController::describe(ClassBuilder<LevelUIController>& b) {
  b.unique();
  // The two counters are bounded from 0 to kMaxCount. PanelInToggleDisAssamble is marked kRuntime
  // because on_start finds it in the hierarchy.
  b.field(VX_MEMBER(UI_inspection_Panel))
      .field(VX_MEMBER(IntractClean_btn))
      .field(VX_MEMBER(NameofComponent))
      .field(VX_MEMBER(ConditionOfComponent))
      .field(VX_MEMBER(CompletePopup_Pannel))
      .field(VX_MEMBER(ScrewOpenSound))
      .field(VX_MEMBER(ScrewCloseSound))
      .field(VX_MEMBER(SolderingSound))
      .field(VX_MEMBER(ConditionPannel))
      .field(VX_MEMBER(DownArrow))
      .field(VX_MEMBER(UpArrow))
      .field(VX_MEMBER(Cond_IsActive))
      .field(VX_MEMBER(FillBar))
      .field(VX_MEMBER(FillText))
      .field(VX_MEMBER(FadeScreen))
      .field(VX_MEMBER(FadeScreen_ForCamSwitch))
      .field(VX_MEMBER(Aim))
      .field(VX_MEMBER(InterectionButton))
      .field(VX_MEMBER(TabletLoginUI))
      .field(VX_MEMBER(TouchDragUI))
      .field(VX_MEMBER(In_Game_Instruction_Text))
      .field(VX_MEMBER(GameOverUI))
      .field(VX_MEMBER(GameWinUI))
      .field(VX_MEMBER(Clientimage))
      .field(VX_MEMBER(ClientTaskTxt))
      .field(VX_MEMBER(RewardTxt))
      .field(VX_MEMBER(MissionList))
      .field(VX_MEMBER(levelSceneController))
      .field(VX_MEMBER(particle))
      .field(VX_MEMBER(pause_pnl))
      .field(VX_MEMBER(skip_timeline_btn))
      .field(VX_MEMBER(ToggleDisAssamblePanel))
      .field(VX_MEMBER(RepairFillBar))
      .field(VX_MEMBER(CompCounterTxt))
      .field(VX_MEMBER(CompCounter))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(TotalCounterTxt))
      .field(VX_MEMBER(TotalCounter))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(PanelInToggleDisAssamble), kRuntime)
      .field(VX_MEMBER(AsableBtn))
      .field(VX_MEMBER(WarningIMG))
      .static_field(VX_MEMBER(instance))
      .op(VX_MEMBER(PrintNameandCondition))
      .op(VX_MEMBER(UnPrintNameAndCondition))
      .op(VX_MEMBER(On_click_Condition))
      .op(VX_MEMBER(BlinkConditionPannel))
      .op(VX_MEMBER(ShowWarning))
      .op(VX_MEMBER(Fadescreenfun))
      .op(VX_MEMBER(Fadescreenfun_forCam))
      .op(VX_MEMBER(Popup_Pannel))
      .op(VX_MEMBER(GameCompletePopupPannel))
      .op(VX_MEMBER(GameCompleteTestDevice))
      .op(VX_MEMBER(onSkip_timeline));
}

void LevelUIController::on_start() {
  instance = this;
  log::info(std::string("IsAllMissionComplete") + (IsAllMissionComplete() ? "True" : "False"));
  // Takes the first child of the panel's first child, so rearranging those children changes which
  // object link_broken_tile searches for its tiles.
  PanelInToggleDisAssamble = &ToggleDisAssamblePanel->transform().require_child(0).require_child(0);
  // Assembling is locked at the start of every visit, and nothing in this class unlocks it.
  AsableBtn->interactable = false;
  // The list stays folded from one visit to the next if the player left it so.
  if (Prefs::get_int(game::keys::kConditionFolded.name, 0) != 0) {
    // Set directly instead of through On_click_Condition, which would animate the fold and store
    // the setting again. Only the y scale goes to 0, the axis the click later animates back to 1.
    Cond_IsActive = false;
    DownArrow->set_active(true);
    UpArrow->set_active(false);
    Transform& t = ConditionPannel->transform();
    t.set_local_scale({t.local_scale().x, 0, t.local_scale().z});
  }
}

// A part is either whole or broken, with no value between: true gives a white 100%, false a red
// 000%.
void LevelUIController::PrintNameandCondition(std::string name, bool condition) {
  NameofComponent->text = std::move(name);
  if (condition) {
    ConditionOfComponent->color = Color::white();
    ConditionOfComponent->text = "100%";
  } else {
    ConditionOfComponent->color = Color::red();
    ConditionOfComponent->text = "000%";
  }
}

// The colour is left as it was, since PrintNameandCondition sets it with the next text.
void LevelUIController::UnPrintNameAndCondition() {
  NameofComponent->text = "";
  ConditionOfComponent->text = "";
}

void LevelUIController::On_click_Condition() {
  // Stored before the flag flips, so an open list saves 1, meaning folded after this click. The
  // next on_start reads that 1 and folds the list at once.
  Prefs::set_int(game::keys::kConditionFolded.name, Cond_IsActive ? 1 : 0);
  if (Cond_IsActive) {
    Cond_IsActive = false;
    DownArrow->set_active(true);
    UpArrow->set_active(false);
    tween::scale_y(ConditionPannel->transform(), 0, 1).set_ease(Ease::OutBounce);
  } else {
    Cond_IsActive = true;
    DownArrow->set_active(false);
    UpArrow->set_active(true);
    tween::scale_y(ConditionPannel->transform(), 1, 1).set_ease(Ease::OutBounce);
  }
}

// Draws the eye to the list and leaves it unfolded either way. An open list folds, unfolds and
// then vanishes for 0.2 seconds, 2.2 seconds in all; a folded one only unfolds first and takes
// 1.2. The one-second waits match the length of the fold animation, so a change there needs a
// change here.
Routine LevelUIController::BlinkConditionPannel() {
  // Remembered now because On_click_Condition flips the flag, and reading it after the wait would
  // give the opposite answer.
  const bool was_open = Cond_IsActive;
  On_click_Condition();
  co_await seconds(1);
  if (was_open) {
    On_click_Condition();
    co_await seconds(1);
  }
  ConditionPannel->set_active(false);
  co_await seconds(0.2);
  ConditionPannel->set_active(true);
}

void LevelUIController::ShowWarning(std::string text) { start_routine(CR_Text(std::move(text))); }

// Does nothing when the panel has no RepairTiles; when it has, the row must carry a
// ButtonClientScript.
void LevelUIController::link_broken_tile(int slot, SceneObject& row) {
  if (auto* tiles = PanelInToggleDisAssamble->object().component<RepairTiles>())
    tiles->link(slot, row.require_component<ButtonClientScript>());
}

Routine LevelUIController::CR_Text(std::string text) {
  WarningIMG->set_active(true);
  In_Game_Instruction_Text->text = text;
  // Numbers this warning so that an older one cannot clear it. If one starts at 0 seconds as
  // number 1 and another at 1 second as number 2, the first wakes at 2.5, sees 2 and leaves the
  // line alone; the second clears it at 3.5.
  const int shown = ++warnings_shown_;
  // Long enough to read a line of a dozen words; a second was gone before it was read.
  co_await seconds(2.5f);
  if (shown != warnings_shown_) co_return;
  WarningIMG->set_active(false);
  In_Game_Instruction_Text->text = "";
}

Routine LevelUIController::Fadescreenfun(float FadeTime) {
  FadeScreen->set_active(true);
  co_await seconds(FadeTime);
  FadeScreen->set_active(false);
}

// One unfinished mission is enough for false; an empty list counts as complete.
bool LevelUIController::IsAllMissionComplete() {
  for (const Flag& m : MissionList)
    if (!m) return false;
  return true;
}

// ---- the end of a won job ----

Routine LevelUIController::Fadescreenfun_forCam(float FadeTime) {
  FadeScreen_ForCamSwitch->set_active(true);
  co_await seconds(FadeTime);
  FadeScreen_ForCamSwitch->set_active(false);
}

// The camera starts moving under the particles and arrives after half a second, so the pop-up
// opens on a view at rest.
Routine LevelUIController::Popup_Pannel() {
  particle->set_active(true);
  levelSceneController->On_end_rotate();
  co_await seconds(3);
  particle->set_active(false);
  CompletePopup_Pannel->set_active(true);
}

// Both routines run side by side for three seconds, so the camera-switch screen goes away about
// when the pop-up appears. Change the two times together.
void LevelUIController::GameCompletePopupPannel() {
  start_routine(Fadescreenfun_forCam(3));
  start_routine(Popup_Pannel());
}

void LevelUIController::GameCompleteTestDevice() {
  // Play_timeline refuses a second test by itself, but without this check another press would
  // still start the three-second fade again.
  if (levelSceneController->test_shown()) return;  // one test per job
  start_routine(Fadescreenfun_forCam(3));
  UI_inspection_Panel->set_active(false);
  levelSceneController->Play_timeline();
}

// Skipping stops the delayed play and ends the test, which leads back to GameCompletePopupPannel,
// at most once a job.
void LevelUIController::onSkip_timeline() { levelSceneController->skip_timeline(); }
