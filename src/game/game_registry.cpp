// Registers every game class with the engine's class registry, grouped by subsystem.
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
#include "game/workshop/object_transform.h"
#include "game/workshop/pan_bounds.h"
#include "game/workshop/sand_box_camera_volume_controller.h"
#include "platform/core/class_info.h"

namespace vx::game {

namespace {

void add_all(std::initializer_list<const ClassInfo*> classes) {
  for (const ClassInfo* c : classes) ClassRegistry::add(*c);
}

}  // namespace

void register_components() {
  // Game state and persistence.
  add_all({&GlobalValues::class_desc()});
  // The workshop: level flow, its interface, the device, the walking player and the inspection
  // view's camera and device turn.
  add_all({&LevelSceneController::class_desc(), &LevelUIController::class_desc(),
           &ButtonClientScript::class_desc(), &Electronics::class_desc(),
           &AssamblyPart::class_desc(), &FirstPersonController::class_desc(),
           &SandBoxCameraVolumeController::class_desc(), &ObjectTransform::class_desc(),
           &PanBounds::class_desc()});
  // The main menu.
  add_all({&StartScreen::class_desc()});
  // Small scene behaviours.
  add_all({&CloseButton::class_desc()});
}

void reset_statics() {
  GlobalValues::reset_statics();
  LevelSceneController::reset_statics();
  LevelUIController::reset_statics();
  SandBoxCameraVolumeController::reset_statics();
}

}  // namespace vx::game
