/*
 * Handles the repair control of a condition row and registers the fields of the order record
 * Clients. A click is refused with a warning until the device is fully apart; after that the row
 * is marked good and the level controller carries the repair on.
 */
#include "game/workshop/button_client_script.h"

#include "game/state/content_bounds.h"
#include "game/workshop/clients.h"
#include "game/workshop/level_scene_controller.h"
#include "game/workshop/level_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/fault.h"
#include "platform/core/ref_type.h"

using namespace vx;

VX_DEFINE_CLASS(ButtonClientScript)
void ButtonClientScript::describe(ClassBuilder<ButtonClientScript>& b) {
  b.unique();
  b.field(VX_MEMBER(ConditionButton), kSerialized | kOptional)
      .field(VX_MEMBER(ReplaceBtn))
      .field(VX_MEMBER(Text))
      .op(VX_MEMBER(OnClicK___Repair));
}

void ButtonClientScript::OnClicK___Repair() {
  LevelSceneController& level = *LevelSceneController::instance;
  Electronics& device = *level.currentPrefab;
  // index counts the parts taken out, so it equals parts.size() when none is left: with 4 parts,
  // an index of 3 still brings the warning.
  if (device.index != static_cast<int>(device.parts.size())) {
    level.LeveluiController->ShowWarning(
        "You Need To Disassemble All Parts In order to Replace or Repair");
    return;
  }
  object().require_component<Animator>().set_enabled(false);
  ReplaceBtn->interactable = false;
  Text->text = "GOOD";
  Text->color = Color{0, 1, 0, 1};
  level.On_Click_Repair_Button();
  level.CoinsDecreasePnl();
}

void Clients::describe(RecordBuilder<Clients>& b) {
  b.field(VX_MEMBER(Isdone))
      .field(VX_MEMBER(isActive))
      .field(VX_MEMBER(ClientName))
      .field(VX_MEMBER(ShortDiscription))
      .field(VX_MEMBER(longDiscription))
      .field(VX_MEMBER(ClientImage))
      .field(VX_MEMBER(JobReward))
      .within(0, vx::game::kMaxJobReward)
      .field(VX_MEMBER(TasksToDo));
}
