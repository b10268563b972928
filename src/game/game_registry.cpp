// Registers every game class with the engine's class registry.
#include "game/game_registry.h"

#include "game/workshop/assambly_part.h"
#include "game/workshop/electronics.h"
#include "game/workshop/button_client_script.h"
#include "game/workshop/first_person_controller.h"
#include "game/workshop/level_scene_controller.h"
#include "game/workshop/level_ui_controller.h"
#include "game/menu/start_screen.h"
#include "game/misc/close_button.h"
#include "platform/core/class_info.h"
#include "game/state/global_values.h"

namespace vx::game {

void register_components() {
  ClassRegistry::add(GlobalValues::static_class());
  ClassRegistry::add(LevelSceneController::static_class());
  ClassRegistry::add(LevelUIController::static_class());
  ClassRegistry::add(ButtonClientScript::static_class());
  ClassRegistry::add(Electronics::static_class());
  ClassRegistry::add(AssamblyPart::static_class());
  ClassRegistry::add(FirstPersonController::static_class());
  ClassRegistry::add(CloseButton::static_class());
  ClassRegistry::add(StartScreen::static_class());
}

void reset_statics() {
  GlobalValues::reset_statics();
  LevelSceneController::reset_statics();
  LevelUIController::reset_statics();
}

}  // namespace vx::game
