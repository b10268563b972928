#pragma once

// The game's real content headless, for tests of its scenes: every class registered, the
// settings read, preferences in memory, the engine with its services and the scene loader on
// the build list. Statics start afresh, as in a new process.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "game/game_registry.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/core/fault.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/services/services.h"
#include "platform/setup.h"
#include "platform/ui/ui_module.h"

namespace vx::test {

inline const std::filesystem::path kGameContent = std::filesystem::path(VX_SOURCE_DIR) / "content";

class ContentScene : public ::testing::Test {
 protected:
  void SetUp() override {
    register_engine_classes();
    game::register_components();
    register_engine_assets(assets);
    Prefs::bind(prefs.get());
    clear_faults();
  }
  void TearDown() override { Prefs::bind(nullptr); }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::open({});
  AssetLibrary assets{kGameContent};
  Engine engine;
  SceneLoader& scenes = install_scene_loader(engine, assets, {"MainMenu", "Level", "Bench"});
  bool installed = [this] {
    scenes.content().set_root(kGameContent);
    load_settings(kGameContent);
    install_world_services(engine);
    install_ui(engine, [](PointerRouter* r) { Input::set_router(r); });
    install_services(engine, true);
    return true;
  }();
};

}  // namespace vx::test
