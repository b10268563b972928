// Registers every game class with the engine's class registry.
#include "game_registry.h"

#include "device/assambly_part.h"
#include "device/electronics.h"
#include "level/button_client_script.h"
#include "level/first_person_controller.h"
#include "level/level_scene_controller.h"
#include "level_ui/level_ui_controller.h"
#include "menu/start_screen.h"
#include "misc/close_button.h"
#include "platform/class_info.h"
#include "state/global_values.h"

namespace vx::game {

// Classes are named here by hand, so a component added to the game needs its own line before the
// registry can know it.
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

// Static members outlive the objects of their class, so they need this explicit reset. A class
// that gains static state needs its own call here as well as its registration above.
void reset_statics() {
  GlobalValues::reset_statics();
  LevelSceneController::reset_statics();
  LevelUIController::reset_statics();
}

}  // namespace vx::game
