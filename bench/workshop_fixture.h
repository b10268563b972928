#pragma once

#include <cmath>
#include <memory>
#include <string_view>

#include "game/game_registry.h"
#include "game/workshop/level/level_scene_controller.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/setup.h"
#include "platform/ui/button.h"

// The game in one of its scenes, on progress of its own, 150 frames after the load.
struct GameFixture {
  std::unique_ptr<vx::PrefsStore> prefs = vx::PrefsStore::open({});
  vx::Engine engine;

  // `cleaned`: the workshop's garbage already cleared, so that the tablet is out and an order
  // can be taken to the table.
  explicit GameFixture(std::string_view scene, bool cleaned = false) {
    vx::Prefs::bind(prefs.get());
    vx::game::register_components();
    vx::install_engine_services(engine, true);
    if (cleaned) vx::Prefs::set_int("cleaned", 1);
    vx::SceneLoader& scenes = vx::SceneLoader::current();
    scenes.load_now(scenes.build_index(scene));
    engine.run_frames(150);
  }
  ~GameFixture() { vx::Prefs::bind(nullptr); }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // Presses the active button of that name as a tap would, and lets a frame pass.
  bool press(std::string_view name) {
    vx::SceneObject* o = engine.world().find(name);
    if (!o || !o->active_in_tree()) return false;
    vx::Button* button = o->component<vx::Button>();
    if (!button) return false;
    button->press();
    engine.run_frames(1);
    return true;
  }
};

// The workshop, past the opening overlay.
struct WorkshopFixture : GameFixture {
  explicit WorkshopFixture(bool cleaned) : GameFixture("Level", cleaned) {}

  LevelSceneController& level() { return *LevelSceneController::instance; }

  // The player, standing at feet, turns to look at target, the way a player's drag would.
  void look_from(glm::vec3 feet, glm::vec3 target) {
    vx::Transform& body = level().playerCapsule->transform();
    body.set_position(feet);
    const glm::vec3 d = target - (feet + glm::vec3(0, 1.6f, 0));
    body.set_euler({glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z))),
                    glm::degrees(std::atan2(d.x, d.z)), 0});
    engine.run_frames(3);
  }

  // Standing in walking mode, looking at the tablet.
  void at_tablet() {
    const glm::vec3 tablet = level().Tablet->transform().position();
    look_from(tablet + glm::vec3(-1.2f, -tablet.y, 0.3f), tablet);
  }

  // Takes the tablet's first order and places its device on the repair table.
  bool to_repair_table() {
    at_tablet();
    if (!press("InteractionButton")) return false;
    engine.run_frames(40);
    if (!press("AcceptButton") || !press("OkButton")) return false;
    engine.run_frames(3);
    if (!press("InteractionButton")) return false;
    engine.run_frames(600);  // the device turns to its first part and the view settles
    return static_cast<bool>(level().currentPrefab);
  }
};
