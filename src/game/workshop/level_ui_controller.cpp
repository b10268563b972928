/*
 * Shows and hides workshop interface elements on request: a part's name and condition, the
 * condition panel, a short warning and the fade screen. Effects that last are routines that switch
 * an element, wait and switch it back. Startup publishes the object through the static instance,
 * so code that goes through it has to run later. Cond_IsActive records whether the condition panel
 * is open, and both a click and the blink flip it.
 */
#include "game/workshop/level_ui_controller.h"

#include "game/workshop/level_scene_controller.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/tween.h"

using namespace vx;

Ref<LevelUIController> LevelUIController::instance;

VX_DEFINE_CLASS(LevelUIController)
void LevelUIController::describe(ClassBuilder<LevelUIController>& b) {
  using C = LevelUIController;
  b.field("UI_inspection_Panel", &C::UI_inspection_Panel)
      .field("IntractClean_btn", &C::IntractClean_btn)
      .field("NameofComponent", &C::NameofComponent)
      .field("ConditionOfComponent", &C::ConditionOfComponent)
      .field("CompletePopup_Pannel", &C::CompletePopup_Pannel)
      .field("ScrewOpenSound", &C::ScrewOpenSound)
      .field("ScrewCloseSound", &C::ScrewCloseSound)
      .field("SolderingSound", &C::SolderingSound)
      .field("ConditionPannel", &C::ConditionPannel)
      .field("DownArrow", &C::DownArrow)
      .field("UpArrow", &C::UpArrow)
      .field("Cond_IsActive", &C::Cond_IsActive)
      .field("FillBar", &C::FillBar)
      .field("FillText", &C::FillText)
      .field("FadeScreen", &C::FadeScreen)
      .field("FadeScreen_ForCamSwitch", &C::FadeScreen_ForCamSwitch)
      .field("Aim", &C::Aim)
      .field("InterectionButton", &C::InterectionButton)
      .field("TabletLoginUI", &C::TabletLoginUI)
      .field("TouchDragUI", &C::TouchDragUI)
      .field("In_Game_Instruction_Text", &C::In_Game_Instruction_Text)
      .field("GameOverUI", &C::GameOverUI)
      .field("GameWinUI", &C::GameWinUI)
      .field("Clientimage", &C::Clientimage)
      .field("ClientTaskTxt", &C::ClientTaskTxt)
      .field("RewardTxt", &C::RewardTxt)
      .field("MissionList", &C::MissionList)
      .field("levelSceneController", &C::levelSceneController)
      .field("particle", &C::particle)
      .field("pause_pnl", &C::pause_pnl)
      .field("skip_timeline_btn", &C::skip_timeline_btn)
      .field("ToggleDisAssamblePanel", &C::ToggleDisAssamblePanel)
      .field("RepairFillBar", &C::RepairFillBar)
      .field("CompCounterTxt", &C::CompCounterTxt)
      .field("CompCounter", &C::CompCounter)
      .field("TotalCounterTxt", &C::TotalCounterTxt)
      .field("TotalCounter", &C::TotalCounter)
      .field("PanelInToggleDisAssamble", &C::PanelInToggleDisAssamble, kRuntime)
      .field("AsableBtn", &C::AsableBtn)
      .field("WarningIMG", &C::WarningIMG)
      .static_field("instance", &C::instance)
      .op("PrintNameandCondition", &C::PrintNameandCondition)
      .op("UnPrintNameAndCondition", &C::UnPrintNameAndCondition)
      .op("On_click_Condition", &C::On_click_Condition)
      .op("BlinkConditionPannel", &C::BlinkConditionPannel)
      .op("ShowWarning", &C::ShowWarning)
      .op("Fadescreenfun", &C::Fadescreenfun);
}

void LevelUIController::on_start() {
  instance = this;
  log::info(std::string("IsAllMissionComplete") + (IsAllMissionComplete() ? "True" : "False"));
  // The panel is the first child of the first child of ToggleDisAssamblePanel, so reordering those
  // children changes what this finds. It is looked up here and not authored, hence kRuntime in
  // describe.
  PanelInToggleDisAssamble = &ToggleDisAssamblePanel->transform().require_child(0).require_child(0);
  // No method of this class turns the button back on.
  AsableBtn->interactable = false;
}

// Condition has two states only: true gives a white 100%, false a red 000%, with nothing between.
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

void LevelUIController::UnPrintNameAndCondition() {
  NameofComponent->text = "";
  ConditionOfComponent->text = "";
}

// Flips the flag and the arrows at once, while the panel's vertical scale is still moving to 0 or
// 1. Code that reads Cond_IsActive during the tween therefore sees the state the panel is heading
// for.
void LevelUIController::On_click_Condition() {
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

// Ends with the panel open whichever way it began. An open panel closes, reopens and then
// flickers, with waits of 1 + 1 + 0.2 seconds; a closed one opens and flickers, with waits of 1 +
// 0.2.
Routine LevelUIController::BlinkConditionPannel() {
  // Read before the click below, which inverts the flag.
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

// The text is moved into the routine, which needs its own copy because it runs on after this call
// has returned.
void LevelUIController::ShowWarning(std::string text) { start_routine(CR_Text(std::move(text))); }

Routine LevelUIController::CR_Text(std::string text) {
  WarningIMG->set_active(true);
  In_Game_Instruction_Text->text = text;
  co_await seconds(1);
  WarningIMG->set_active(false);
  In_Game_Instruction_Text->text = "";
}

// The screen is switched on and off whole; FadeTime is how many seconds it stays on, not the speed
// of a change in opacity.
Routine LevelUIController::Fadescreenfun(float FadeTime) {
  FadeScreen->set_active(true);
  co_await seconds(FadeTime);
  FadeScreen->set_active(false);
}

// One unset flag is enough for false. An empty MissionList counts as complete.
bool LevelUIController::IsAllMissionComplete() {
  for (const Flag& m : MissionList)
    if (!m) return false;
  return true;
}
