/*
 * Checks when scene changes take effect and in which order objects are torn down and woken. A
 * SceneLoader installed in an Engine loads the Menu and Workshop fixtures, at once, at the end of
 * a frame, or in the background. Probe components write their callbacks to the shared events() log
 * and a scene-loaded callback fills a list, and the tests compare both after running frames by
 * hand.
 */
#include "platform/content/scene_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/asset_library.h"
#include "platform/core/log.h"
#include "probe.h"

namespace vx::test::scene_loading {
namespace {

using Events = std::vector<std::string>;
using ::testing::ElementsAre;

// Each test starts with no scene loaded and an empty event log. Deferred loads go ahead only when
// the test calls run_frames.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassRegistry::add(Probe::class_desc());
    events().clear();
    scenes.content().set_root(std::filesystem::path(VX_TEST_FIXTURES) / "content");
    // Records loads as index and name, such as "0:Menu", so one string shows that both belong
    // together.
    scenes.on_scene_loaded([this](int index, const std::string& name) {
      loaded.push_back(std::to_string(index) + ":" + name);
    });
  }
  // Only the callbacks of scene changes, not the per-frame ones.
  static Events changes() {
    Events out;
    // Filters by the text "frame" inside the event name, so per-frame callbacks must contain it
    // and scene-change callbacks must not.
    for (const auto& e : events())
      if (e.find("frame") == std::string::npos) out.push_back(e);
    return out;
  }

  Engine engine;
  AssetLibrary assets;
  // The position in this list is the scene index: Menu is 0, Workshop is 1. The engine and assets
  // are declared above because they are passed in here.
  SceneLoader& scenes = install_scene_loader(engine, assets, {"Menu", "Workshop"});
  std::vector<std::string> loaded;
};

TEST_F(SceneLoaderTest, LoadsWakeInSceneOrderAndReplaceTheOldScene) {
  // load_now wakes the scene before it returns, so the events are there without a frame. Each
  // object gets on_create and then on_enable before the next one's turn. Other has no on_enable
  // because its Probe is disabled in the file; on_start waits for the first frame.
  ASSERT_TRUE(scenes.load_now(0));
  EXPECT_EQ(scenes.active_scene_name(), "Menu");
  EXPECT_EQ(events(), (Events{"root.on_create", "root.on_enable", "panel.on_create",
                              "panel.on_enable", "other.on_create", "radio.on_create",
                              "radio.on_enable", "knob.on_create", "knob.on_enable"}));
  events().clear();
  engine.run_frames(1);
  EXPECT_EQ(changes(),
            (Events{"root.on_start", "panel.on_start", "radio.on_start", "knob.on_start"}));

  events().clear();
  Probe* root = engine.world().find("Root")->component<Probe>();
  // Asks for the load from inside an update, when destroying the scene at once would delete the
  // Probe that is running. The root pointer must not be used after this frame.
  root->on_update = [&](Probe&) {
    scenes.load("Workshop");
    EXPECT_EQ(scenes.active_scene_name(), "Menu") << "a load waits for the end of the frame";
  };
  engine.run_frames(1);
  EXPECT_EQ(scenes.active_scene_name(), "Workshop");
  EXPECT_EQ(scenes.active_scene_index(), 1);
  // The old scene is taken down completely before the first object of the new one is created.
  // Other gets on_destroy without on_disable, as it was never enabled.
  EXPECT_THAT(changes(), ElementsAre("root.on_disable", "root.on_destroy", "panel.on_disable",
                                     "panel.on_destroy", "other.on_destroy", "radio.on_disable",
                                     "radio.on_destroy", "knob.on_disable", "knob.on_destroy",
                                     "bench.on_create", "bench.on_enable", "radio.on_create",
                                     "radio.on_enable", "knob.on_create", "knob.on_enable"));
  EXPECT_EQ(engine.world().find("Root"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"0:Menu", "1:Workshop"}));
  EXPECT_EQ(engine.world().scenes().size(), 1u);
}

TEST_F(SceneLoaderTest, ObjectsKeptAcrossLoadsSurvive) {
  scenes.load_now(0);
  SceneObject& keeper = engine.world().create_object("Keeper");
  engine.world().keep_across_loads(keeper);
  // A Ref tests false once its object is destroyed, so it can be checked after the load where a
  // raw pointer could not. Other is the counterpart that was not kept.
  Ref<SceneObject> kept(&keeper);
  Ref<SceneObject> other(engine.world().find("Other"));
  scenes.load(1);
  engine.run_frames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(other);
  EXPECT_EQ(engine.world().find("Keeper"), &keeper);
}

// Progress grows by 0.3 per frame and stops at 0.9 while activation is forbidden, giving 0.3, 0.6,
// 0.9, 0.9, 0.9 over five frames. Menu stays active throughout.
TEST_F(SceneLoaderTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  scenes.load_now(0);
  AsyncLoad load = scenes.load_async("Workshop");
  load.allow_activation(false);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    engine.run_frames(1);
    progress.push_back(load.progress());
    EXPECT_FALSE(load.is_done());
  }
  EXPECT_THAT(progress, ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f),
                                    ::testing::FloatEq(0.9f), ::testing::FloatEq(0.9f),
                                    ::testing::FloatEq(0.9f)));
  EXPECT_EQ(scenes.active_scene_name(), "Menu");
  // Permission is given during an update, so the switch is expected at the end of that same frame,
  // not one frame later.
  engine.world().find("Root")->component<Probe>()->on_update = [&](Probe&) {
    load.allow_activation(true);
  };
  engine.run_frames(1);
  EXPECT_TRUE(load.is_done());
  EXPECT_FLOAT_EQ(load.progress(), 1.0f);
  EXPECT_EQ(scenes.active_scene_name(), "Workshop") << "switched at the end of that frame";
  EXPECT_EQ(loaded.back(), "1:Workshop");
}

TEST_F(SceneLoaderTest, UnknownSceneLogsAnErrorAndChangesNothing) {
  scenes.load_now(0);
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it must be removed before the test ends. ElementsAre
  // accepts no further lines, so an unrelated message would fail the test too.
  const int sink =
      log::add_sink([&](log::Level, std::string_view text) { lines.emplace_back(text); });
  scenes.load("Nowhere");
  scenes.load(7);
  EXPECT_FALSE(scenes.load_async("Nowhere").valid());
  // Gives a wrongly queued load the chance to happen before the scene is checked. The single entry
  // in loaded is the initial Menu.
  engine.run_frames(1);
  log::remove_sink(sink);
  EXPECT_EQ(scenes.active_scene_name(), "Menu");
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_THAT(lines, ElementsAre("cannot load scene \"Nowhere\": not in the build list",
                                 "cannot load scene 7: not in the build list",
                                 "cannot load scene \"Nowhere\": not in the build list"));
}

}  // namespace
}  // namespace vx::test::scene_loading
