// Registers every game class with the engine's class registry.
#include "game/game_registry.h"

#include "game/menu/start_screen.h"
#include "game/misc/close_button.h"
#include "game/state/global_values.h"
#include "game/workshop/assambly_part.h"
#include "game/workshop/button_client_script.h"
#include "game/workshop/electronics.h"
#include "game/workshop/first_person_controller.h"
#include "game/workshop/level_scene_controller.h"
#include "game/workshop/level_ui_controller.h"
#include "platform/core/class_info.h"

namespace vx::game {

void register_components() {
  ClassRegistry::add(GlobalValues::class_desc());
  ClassRegistry::add(LevelSceneController::class_desc());
  ClassRegistry::add(LevelUIController::class_desc());
  ClassRegistry::add(ButtonClientScript::class_desc());
  ClassRegistry::add(Electronics::class_desc());
  ClassRegistry::add(AssamblyPart::class_desc());
  ClassRegistry::add(FirstPersonController::class_desc());
  ClassRegistry::add(CloseButton::class_desc());
  ClassRegistry::add(StartScreen::class_desc());
}

void reset_statics() {
  GlobalValues::reset_statics();
  LevelSceneController::reset_statics();
  LevelUIController::reset_statics();
}

}  // namespace vx::game
