#pragma once

#include <memory>

#include "game/game_registry.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/setup.h"

// The game in its workshop, past the opening overlay, on progress of its own; `cleaned`: the
// garbage already cleared, so that the tablet is out and an order can be taken to the table.
struct WorkshopFixture {
  std::unique_ptr<vx::PrefsStore> prefs = vx::PrefsStore::open({});
  vx::Engine engine;

  explicit WorkshopFixture(bool cleaned) {
    vx::Prefs::bind(prefs.get());
    vx::game::register_components();
    vx::game::reset_statics();
    vx::install_engine_services(engine, true);
    if (cleaned) vx::Prefs::set_int("cleaned", 1);
    vx::SceneLoader& scenes = vx::SceneLoader::current();
    scenes.load_now(scenes.build_index("Level"));
    engine.run_frames(150);
  }
  ~WorkshopFixture() {
    vx::Prefs::bind(nullptr);
    vx::game::reset_statics();
  }
  WorkshopFixture(const WorkshopFixture&) = delete;
  WorkshopFixture& operator=(const WorkshopFixture&) = delete;
};
