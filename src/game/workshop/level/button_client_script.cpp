/*
 * Handles a press on a row's repair button: it is refused until the device is fully disassembled,
 * otherwise the row is marked good, the level controller repairs one faulty part and the payment
 * prompt opens.
 */
#include "game/workshop/level/button_client_script.h"

#include "game/workshop/level/clients.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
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
  // index equals the number of parts only once disassembly has moved past the last one: with 4
  // parts, 3 still warns and 4 passes.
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
