// The real content folder: it validates, and the workshop scene loads and runs headless.
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/electronics.h"
#include "game_registry.h"
#include "level/level_scene_controller.h"
#include "platform/asset_library.h"
#include "platform/content_validation.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/player_prefs.h"
#include "platform/prefs_store.h"
#include "platform/scene_loader.h"
#include "platform/services.h"
#include "platform/tween_component.h"
#include "platform/ui_module.h"
#include "platform/ui_register.h"

namespace vx::test::workshop_content {
namespace {

// The root that both the validation test and the scene fixture read, so the two judge the same
// files.
const std::filesystem::path kContent = std::filesystem::path(VX_SOURCE_DIR) / "content";

void add_loaders(AssetLibrary& assets) { register_ui_render_audio_assets(assets); }

// Runs once per test, so when several tests share a process the registration functions are called
// repeatedly.
void register_all_classes() {
  register_physics_classes();
  register_ui_render_audio_classes();
  register_tween_classes();
  game::register_components();
}

TEST(WorkshopContent, ValidatesWithoutErrors) {
  register_all_classes();
  AssetLibrary assets(kContent);
  add_loaders(assets);
  const ContentErrors errors = validate_content(kContent, assets);
  EXPECT_TRUE(errors.empty()) << to_text(errors);
}

// Members are initialised in declaration order and before SetUp, so the scene loader and the other
// installs run first, and classes and asset loaders are registered after them. No scene is loaded
// until a test body asks for one, when both halves are in place.
class WorkshopScene : public ::testing::Test {
 protected:
  void SetUp() override {
    register_all_classes();
    game::reset_statics();
    add_loaders(assets);
    // PlayerPrefs gets a raw pointer while the fixture keeps ownership. TearDown unbinds it, and
    // that runs before the members are destroyed.
    PlayerPrefs::bind(prefs.get());
    // The fault list outlives a test, and leftovers from an earlier one would fail the empty
    // checks below.
    clear_faults();
  }
  void TearDown() override {
    PlayerPrefs::bind(nullptr);
    game::reset_statics();
  }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::open({});
  AssetLibrary assets{kContent};
  Engine engine;
  // The position in this list is the build index: load_scene_now(0) opens MainMenu and
  // load_scene_now(1) opens Level.
  SceneManager& scenes = install_scene_loader(engine, assets, {"MainMenu", "Level"});
  // A lambda called on the spot, used only to run setup during member initialisation. It reads
  // engine and scenes, so it must stay declared below them; the stored value itself is not used.
  bool installed = [this] {
    scenes.content().set_root(kContent);
    install_physics_input(engine);
    install_ui(engine, [](PointerRouter* r) { Input::set_router(r); });
    install_services(engine, true);
    return true;
  }();

  // Finds the controller through its object's name, so a scene holding LevelManager must be loaded
  // first.
  LevelSceneController& level() {
    GameObject* manager = engine.world().find("LevelManager");
    EXPECT_NE(manager, nullptr);
    return *manager->get_component<LevelSceneController>();
  }
};

std::string fault_text() {
  std::string out;
  for (const FaultRecord& f : faults()) out += f.where + ": " + f.what + "\n";
  return out;
}

TEST_F(WorkshopScene, LoadsAndRunsWithNoFault) {
  ASSERT_TRUE(scenes.load_scene_now(1)) << to_text(scenes.last_errors());
  engine.run_frames(30);
  EXPECT_TRUE(faults().empty()) << fault_text();

  LevelSceneController& c = level();
  EXPECT_EQ(c.GarbageCollection->transform().child_count(), 7u);
  EXPECT_EQ(c.TotalGarbages, 7);
  for (Transform* t : c.GarbageCollection->transform().children())
    EXPECT_TRUE(t->game_object().compare_tag("Garbage")) << t->game_object().name();
  EXPECT_TRUE(c.GarbageCollection->active_self()) << "a first visit shows the garbage";
  EXPECT_FALSE(c.Tablet->active_self());
  EXPECT_TRUE(c.Tablet->compare_tag("Tablet"));

  const std::size_t orders = c.Client.size();
  EXPECT_EQ(orders, 6u);
  // The lists may be longer than the orders but not shorter: with 6 orders, 7 prefabs pass and 5
  // fail.
  for (std::size_t n : {c.clientButtons.size(), c.LevelPrefabs.size(), c.LevelObjects.size(),
                        c.LevelObjects_for_anim.size(), c.Level_timeline.size()})
    EXPECT_GE(n, orders);
  for (const Clients& order : c.Client) {
    EXPECT_GE(order.JobReward, 30) << order.ClientName;
    EXPECT_LE(order.JobReward, 150) << order.ClientName;
    EXPECT_FALSE(order.TasksToDo.empty()) << order.ClientName;
  }
  for (const auto& o : c.LevelObjects) {
    EXPECT_TRUE(o->compare_tag("Interactable"));
    EXPECT_FALSE(o->active_self()) << "no order is accepted yet";
  }
}

TEST_F(WorkshopScene, EveryDeviceTemplateHasOnePartPerChildButTheLast) {
  ASSERT_TRUE(scenes.load_scene_now(1)) << to_text(scenes.last_errors());
  int all_good = 0, one_broken = 0, three_broken = 0;
  for (const auto& device : level().LevelPrefabs) {
    const Electronics& e = *device;
    SCOPED_TRACE(e.name());
    // With 4 parts a device has 5 children: children 0 to 3 must be tagged as parts and pair by
    // index with the parts list, while child 4 is left out of the loop.
    EXPECT_EQ(e.parts.size() + 1, e.transform().child_count());
    EXPECT_GE(e.parts.size(), 3u);
    EXPECT_LE(e.parts.size(), 6u);
    int broken = 0;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
      const GameObject& part = e.transform().child(i)->game_object();
      EXPECT_TRUE(part.compare_tag("parts")) << part.name();
      broken += e.parts[i].Condition ? 0 : 1;
    }
    // Each comparison adds 0 or 1. A device with two broken parts is allowed but counts towards
    // none of the three totals.
    all_good += broken == 0;
    one_broken += broken == 1;
    three_broken += broken == 3;
  }
  EXPECT_GE(all_good, 1);
  EXPECT_GE(one_broken, 1);
  EXPECT_GE(three_broken, 1);
}

TEST_F(WorkshopScene, MenuPlayLoadsTheWorkshop) {
  ASSERT_TRUE(scenes.load_scene_now(0)) << to_text(scenes.last_errors());
  engine.run_frames(2);
  GameObject* play = engine.world().find("PlayButton");
  ASSERT_NE(play, nullptr);
  // Presses the button directly, without pointer input, then gives the scene change two frames to
  // happen.
  play->get_component<Button>()->press();
  engine.run_frames(2);
  EXPECT_EQ(scenes.active_scene_name(), "Level");
  EXPECT_TRUE(faults().empty()) << fault_text();
}

}  // namespace
}  // namespace vx::test::workshop_content
