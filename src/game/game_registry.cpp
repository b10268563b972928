// Registers every game class with the engine's class registry, grouped by subsystem.
#include "game/game_registry.h"

#include "game/ads/ad.h"
#include "game/ads/ads.h"
#include "game/ads/custom_ads.h"
#include "game/menu/main_menu_manager.h"
#include "game/misc/close_button.h"
#include "game/sharing/share.h"
#include "game/sharing/sharing.h"
#include "game/state/global_values.h"
#include "game/workshop/assambly_part.h"
#include "game/workshop/button_client_script.h"
#include "game/workshop/electronics.h"
#include "game/workshop/first_person_controller.h"
#include "game/workshop/level_scene_controller.h"
#include "game/workshop/level_ui_controller.h"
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
  // The workshop: level flow, its interface, the device and the walking player.
  add_all({&LevelSceneController::class_desc(), &LevelUIController::class_desc(),
           &ButtonClientScript::class_desc(), &Electronics::class_desc(),
           &AssamblyPart::class_desc(), &FirstPersonController::class_desc()});
  // The main menu.
  add_all({&MainMenuManager::class_desc()});
  // Advertising and cross-promotion.
  add_all({&Ads::class_desc(), &Ad::class_desc(), &CustomAds::class_desc()});
  // Screenshot sharing.
  add_all({&Sharing::class_desc(), &Share::class_desc()});
  // Small scene behaviours.
  add_all({&CloseButton::class_desc()});
}

void reset_statics() {
  GlobalValues::reset_statics();
  LevelSceneController::reset_statics();
  LevelUIController::reset_statics();
  CustomAds::reset_statics();
  Sharing::reset_statics();
}

}  // namespace vx::game
