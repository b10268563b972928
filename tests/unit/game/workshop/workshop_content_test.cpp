// The real content folder: it validates, and the workshop scene loads and runs headless.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/content_scene.h"
#include "game/game_registry.h"
#include "game/workshop/device/assambly_part.h"
#include "game/workshop/device/electronics.h"
#include "game/workshop/inspection/sand_box_camera_volume_controller.h"
#include "game/workshop/level/button_client_script.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween_component.h"
#include "platform/content/asset_library.h"
#include "platform/content/content_validation.h"
#include "platform/content/scene_file.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/core/fault.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/tween.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/services/services.h"
#include "platform/setup.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_rect.h"

namespace vx::test::workshop_content {
namespace {

const std::filesystem::path kContent = std::filesystem::path(VX_SOURCE_DIR) / "content";

void add_loaders(AssetLibrary& assets) { register_engine_assets(assets); }

// Content names its component types by string, such as "LevelSceneController", so the engine's and
// the game's classes are both registered before a validator or loader reads it.
void register_all_classes() {
  register_engine_classes();
  game::register_components();
}

// Every piece can be drawn, hit and moved, and leaves the device when it comes out.
void expect_piece(const SceneObject& o) {
  SCOPED_TRACE(o.name());
  const auto* renderer = o.component<MeshRenderer>();
  // A failed ASSERT returns from this helper alone, so the calling test goes on to the next piece.
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->mesh, nullptr);
  EXPECT_NE(o.component<MeshCollider>(), nullptr);
  const auto* piece = o.component<AssamblyPart>();
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->ActualMaterial && piece->TransparentMaterial && piece->FullMaterial);
  EXPECT_TRUE(piece->TransparentMaterial->transparent && piece->FullMaterial->transparent);
  // Both places are local to the piece's parent, so the distance is how far the piece travels when
  // it is taken out.
  EXPECT_GE(glm::distance(piece->FinalPos, o.transform().local_position()), 0.07f);
  if (piece->is_tool_Required) {
    ASSERT_TRUE(piece->Tool);
    // The tool starts hidden, as the move routine is what shows it.
    EXPECT_FALSE(piece->Tool->active_flag());
    // The tool model points along +y: it should stand out the way the piece leaves.
    const glm::vec3 out = glm::normalize(piece->FinalPos - o.transform().local_position());
    // Above 0 means less than 90 degrees between the tool and the way out. With no offset turn the
    // tool points along +y: a piece leaving upward gives 1, one leaving sideways gives 0 and
    // fails.
    EXPECT_GT(glm::dot(quat_from_euler(piece->Offset_Rot) * glm::vec3(0, 1, 0), out), 0.0f);
  }
}

TEST(WorkshopContent, ValidatesWithoutErrors) {
  register_all_classes();
  AssetLibrary assets(kContent);
  add_loaders(assets);
  const ContentErrors errors = validate_content(kContent, assets);
  EXPECT_TRUE(errors.empty()) << to_text(errors);
}

// Loads one component at a time from text and expects a message with the path down to the number,
// the value found and the range allowed. The cases cover plain fields as well as numbers inside
// list entries, where the index is part of the path.
TEST(WorkshopContent, NumbersTheGameAddsToOrIndexesWithAreBounded) {
  register_all_classes();
  AssetLibrary assets(kContent);
  add_loaders(assets);
  Engine engine;
  ContentLoader loader(engine.world(), assets, kContent);
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "LevelSceneController", "fields": {"Client": [{"JobReward": 50}, {"JobReward": -5}]}})",
       "LevelSceneController.Client[1].JobReward: -5 is outside 0..1000000"},
      {R"({"type": "LevelSceneController", "fields": {"Client": [{"JobReward": 2147483647}]}})",
       "LevelSceneController.Client[0].JobReward: 2147483647 is outside 0..1000000"},
      {R"({"type": "LevelSceneController", "fields": {"TotalGarbages": -1}})",
       "LevelSceneController.TotalGarbages: -1 is outside 0..100000"},
      {R"({"type": "LevelSceneController", "fields": {"currentlevel": 100001}})",
       "LevelSceneController.currentlevel: 100001 is outside 0..100000"},
      {R"({"type": "Electronics", "fields": {"parts": [{"count": -2}]}})",
       "Electronics.parts[0].count: -2 is outside 0..100000"},
      {R"({"type": "LevelUIController", "fields": {"TotalCounter": -6}})",
       "LevelUIController.TotalCounter: -6 is outside 0..100000"},
  };
  for (const auto& [component, expected] : cases) {
    ContentErrors errors;
    {
      // Held open so that no game code runs for a mere check.
      World::LoadBatch batch(engine.world());
      const SceneId scene = engine.world().create_scene("Level", 1);
      // The component is wrapped in a single object M, which is where the "/M" in the expected
      // messages comes from.
      errors = loader.load_scene_text(
          "scenes/Level.json",
          std::string(R"({"objects": [{"name": "M", "components": [)") + component + "]}]}", scene);
      // Discarded while the batch is still open, so the half-filled component is gone before the
      // batch closes.
      engine.discard();
    }
    // Looks for the message among others: a lone Client list, for one, also draws complaints about
    // the lists that should match it in length.
    EXPECT_THAT(to_text(errors),
                ::testing::HasSubstr(std::string("scenes/Level.json: /M: ") + expected + "\n"));
  }
}

// The order table and the lists indexed with an order index go together, one entry per order.
TEST(WorkshopContent, OrderListsMatchTheOrderTable) {
  register_all_classes();
  AssetLibrary assets(kContent);
  add_loaders(assets);
  Engine engine;
  ContentLoader loader(engine.world(), assets, kContent);
  // Loads a controller with the given fields and returns just the messages about list lengths,
  // picked by the word "entries". Other complaints about so bare a scene are dropped, so the exact
  // comparisons below hold.
  auto errors_of = [&](const std::string& fields) {
    World::LoadBatch batch(engine.world());
    const SceneId scene = engine.world().create_scene("Level", 1);
    const ContentErrors errors = loader.load_scene_text(
        "scenes/Level.json",
        R"({"objects": [{"name": "M", "components": [{"type": "LevelSceneController", "fields": )" +
            fields + "}]}]}",
        scene);
    engine.discard();
    std::vector<std::string> lines;
    for (const ContentError& e : errors)
      if (e.reason.find("entries") != std::string::npos) lines.push_back(e.text());
    return lines;
  };
  const std::string one_order = R"({"Client": [{"JobReward": 10}]})";
  // One order and no other list gives one message for each of the five lists that go with the
  // order table.
  EXPECT_THAT(errors_of(one_order),
              ::testing::ElementsAre(
                  "scenes/Level.json: /M: LevelSceneController.clientButtons: 0 entries, not the 1 "
                  "of Client: they are indexed together",
                  "scenes/Level.json: /M: LevelSceneController.LevelPrefabs: 0 entries, not the 1 "
                  "of Client: they are indexed together",
                  "scenes/Level.json: /M: LevelSceneController.LevelObjects: 0 entries, not the 1 "
                  "of Client: they are indexed together",
                  "scenes/Level.json: /M: LevelSceneController.LevelObjects_for_anim: 0 entries, "
                  "not the 1 of Client: they are indexed together",
                  "scenes/Level.json: /M: LevelSceneController.Level_timeline: 0 entries, not the "
                  "1 of Client: they are indexed together"));
  // With no orders the five empty lists match the table, so the range of the table itself is the
  // single complaint.
  EXPECT_THAT(errors_of("{}"), ::testing::ElementsAre("scenes/Level.json: /M: "
                                                      "LevelSceneController.Client: 0 entries, "
                                                      "outside 1..6"));
  // Seven orders also disagree with the five empty lists, so the range message is searched for
  // among the rest instead of being compared alone.
  EXPECT_THAT(errors_of(R"({"Client": [{}, {}, {}, {}, {}, {}, {}], "clientButtons": [],
      "LevelPrefabs": [], "LevelObjects": [], "LevelObjects_for_anim": [], "Level_timeline": []})"),
              ::testing::Contains("scenes/Level.json: /M: LevelSceneController.Client: 7 entries, "
                                  "outside 1..6"));
}

// Loads the real scenes through the content fixture and adds the player's hands: finding an
// object, aiming the view and pressing a button. A test loads a scene first, since these helpers
// look for objects in the loaded world.
class WorkshopScene : public ContentScene {
 protected:
  SceneObject& find(std::string_view name) {
    SceneObject* o = engine.world().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  // Turns the player, standing at `feet`, to look at `target`; the body's tilt goes to the eye
  // and the camera follows within a few frames.
  void look_from(glm::vec3 feet, glm::vec3 target) {
    Transform& body = level().playerCapsule->transform();
    body.set_position(feet);
    // From the eye, 1.6 above the feet, to the target.
    const glm::vec3 d = target - (feet + glm::vec3(0, 1.6f, 0));
    // Yaw 0 looks along +z and 90 along +x, hence x before z in atan2.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    // A positive pitch looks down, hence the minus. A target 0.8 below the eye and 1.4 away on the
    // level gives atan2(0.8, 1.4), about 30 degrees.
    const float pitch = glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    body.set_euler({pitch, yaw, 0});
    engine.run_frames(3);
  }

  // Calls the button directly, with no pointer involved. The check that it is active keeps a test
  // from pressing something the player could not see at that moment.
  void press(std::string_view name) {
    SceneObject& o = find(name);
    ASSERT_TRUE(o.active_in_tree()) << name << " is hidden";
    o.component<Button>()->press();
  }

  // Looked up afresh on each call, so a test that loads the workshop again midway still gets the
  // controller of the present scene. A reference kept from before such a load must not be used
  // after it.
  LevelSceneController& level() {
    SceneObject* manager = engine.world().find("LevelManager");
    EXPECT_NE(manager, nullptr);
    return *manager->component<LevelSceneController>();
  }
};

std::string fault_text() {
  std::string out;
  for (const FaultRecord& f : faults()) out += f.where + ": " + f.what + "\n";
  return out;
}

TEST_F(WorkshopScene, LoadsAndRunsWithNoFault) {
  ASSERT_TRUE(scenes.load_now(1)) << to_text(scenes.last_errors());
  // 95 seconds as 5700 counted frames, with no waiting in real time.
  engine.run_frames(95 * 60);  // past the hint blink at 60 s and the interstitial at 90 s
  EXPECT_TRUE(faults().empty()) << fault_text();

  LevelSceneController& c = level();
  // The number of pieces in the scene and the controller's own total must agree, or the count of
  // cleaned pieces would not end with the last piece.
  EXPECT_EQ(c.GarbageCollection->transform().child_count(), 7u);
  EXPECT_EQ(c.TotalGarbages, 7);
  for (Transform* t : c.GarbageCollection->transform().children())
    EXPECT_TRUE(t->object().has_tag("Garbage")) << t->object().name();
  EXPECT_TRUE(c.GarbageCollection->active_flag()) << "a first visit shows the garbage";
  EXPECT_FALSE(c.Tablet->active_flag());
  EXPECT_TRUE(c.Tablet->has_tag("Tablet"));

  const std::size_t orders = c.Client.size();
  EXPECT_EQ(orders, 6u);
  for (std::size_t n : {c.clientButtons.size(), c.LevelPrefabs.size(), c.LevelObjects.size(),
                        c.LevelObjects_for_anim.size(), c.Level_timeline.size()})
    EXPECT_EQ(n, orders);
  for (const Clients& order : c.Client) {
    EXPECT_GE(order.JobReward, 30) << order.ClientName;
    EXPECT_LE(order.JobReward, 150) << order.ClientName;
    EXPECT_FALSE(order.TasksToDo.empty()) << order.ClientName;
  }
  for (const auto& o : c.LevelObjects) {
    EXPECT_TRUE(o->has_tag("Interactable"));
    EXPECT_FALSE(o->active_flag()) << "no order is accepted yet";
  }
}

TEST_F(WorkshopScene, EveryDeviceTemplateHasOnePartPerChildButTheLast) {
  ASSERT_TRUE(scenes.load_now(1)) << to_text(scenes.last_errors());
  int all_good = 0, one_broken = 0, three_broken = 0;
  for (const auto& device : level().LevelPrefabs) {
    const Electronics& e = *device;
    SCOPED_TRACE(e.name());
    // Child i of a device is the object of parts[i], and one more child follows the parts. The
    // loop below relies on this pairing and so stops before the last child.
    EXPECT_EQ(e.parts.size() + 1, e.transform().child_count());
    EXPECT_GE(e.parts.size(), 3u);
    EXPECT_LE(e.parts.size(), 6u);
    int broken = 0;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
      const SceneObject& part = e.transform().child(i)->object();
      EXPECT_TRUE(part.has_tag("parts")) << part.name();
      expect_piece(part);
      for (Transform* sub : part.transform().children()) {
        EXPECT_TRUE(sub->object().has_tag("parts")) << sub->object().name();
        expect_piece(sub->object());
        // A screw or joint stands out of its face and leaves along its own axis.
        const auto* piece = sub->object().component<AssamblyPart>();
        const glm::vec3 out = glm::normalize(piece->FinalPos - sub->local_position());
        // 0.99 allows about 8 degrees between the piece's own up axis and the way it leaves.
        EXPECT_GT(glm::dot(sub->local_rotation() * glm::vec3(0, 1, 0), out), 0.99f);
      }
      // A Condition of false marks a broken part.
      broken += e.parts[i].Condition ? 0 : 1;
    }
    // Each comparison adds 0 or 1, so these count the devices with no, one and three broken parts.
    // The order table must offer each of these kinds at least once.
    all_good += broken == 0;
    one_broken += broken == 1;
    three_broken += broken == 3;
  }
  EXPECT_GE(all_good, 1);
  EXPECT_GE(one_broken, 1);
  EXPECT_GE(three_broken, 1);

  // The panel needs a tile for each broken part of the worst device, so the largest count sets how
  // many tiles the scene must hold.
  std::size_t most_broken = 0;
  for (const auto& device : level().LevelPrefabs) {
    std::size_t broken = 0;
    for (const Parts& p : device->parts) broken += p.Condition ? 0 : 1;
    most_broken = std::max(most_broken, broken);
  }
  // The tiles are reached by position, as the children of the panel's first grandchild, so moving
  // them elsewhere in the scene breaks this lookup.
  const Transform& tiles =
      *level().LeveluiController->ToggleDisAssamblePanel->transform().child(0)->child(0);
  EXPECT_GE(tiles.child_count(), most_broken);
  for (const Transform* tile : tiles.children()) {
    EXPECT_FALSE(tile->object().active_flag());
    EXPECT_NE(tile->object().component<Image>(), nullptr);
    EXPECT_NE(tile->child(0)->object().component<Label>(), nullptr);
  }

  // The row's children are checked by position too: two labels and then an image, so their order
  // in the scene counts.
  const SceneObject& row = *level().ConditionButton;
  EXPECT_NE(row.component<ButtonClientScript>(), nullptr);
  EXPECT_NE(row.component<Button>(), nullptr);
  EXPECT_NE(row.component<Animator>(), nullptr);
  ASSERT_GE(row.transform().child_count(), 3u);
  EXPECT_NE(row.transform().child(0)->object().component<Label>(), nullptr);
  EXPECT_NE(row.transform().child(1)->object().component<Label>(), nullptr);
  EXPECT_NE(row.transform().child(2)->object().component<Image>(), nullptr);
}

// The first visit to the workshop and the way to a placed device, with this scene's layout.
TEST_F(WorkshopScene, CleanTheWorkshopThenTakeAnOrderToTheRepairTable) {
  ASSERT_TRUE(scenes.load_now(1)) << to_text(scenes.last_errors());
  engine.run_frames(150);  // past the opening overlay
  // The pieces are gathered before the first is cleaned, so the loop does not walk the group's
  // list of children while cleaning may change it.
  std::vector<Ref<SceneObject>> garbage;
  for (Transform* t : level().GarbageCollection->transform().children())
    garbage.push_back(&t->object());
  for (const Ref<SceneObject>& piece : garbage) {
    SCOPED_TRACE(piece->name());
    const glm::vec3 at = piece->transform().position();
    // The level direction from the piece toward the middle of the room; it needs a piece that does
    // not lie at x 0 and z 0.
    const glm::vec3 away = glm::normalize(glm::vec3(-at.x, 0, -at.z));
    // Stands 1.4 from the piece with the feet at height 0. A piece at (3, 0.2, 4) gives the
    // direction (-0.6, 0, -0.8) and the feet at (2.16, 0, 2.88).
    look_from(at + away * 1.4f - glm::vec3(0, at.y, 0), at);
    // Checked before the press, so a bad aim is reported for the piece it concerns and not as a
    // missing "cleaned" key at the end.
    ASSERT_EQ(level().hit.object.get(), piece.get());
    press("CleanButton");
    engine.run_frames(1);
  }
  EXPECT_TRUE(prefs->has_key("cleaned"));
  // Time for the workshop to load again after the last piece.
  engine.run_frames(150);
  EXPECT_TRUE(level().Tablet->active_flag()) << "the reload shows the tablet";

  const glm::vec3 tablet = level().Tablet->transform().position();
  look_from(tablet + glm::vec3(-1.2f, -tablet.y, 0.3f), tablet);
  ASSERT_EQ(level().hit.object.get(), level().Tablet.get());
  press("InteractionButton");
  engine.run_frames(40);
  ASSERT_TRUE(level().LeveluiController->TabletLoginUI->active_flag());
  // Read before the order is accepted, as it picks the parcel to look for afterwards.
  const int order = level().ClientButtonIndex;
  press("AcceptButton");
  engine.run_frames(1);
  press("OkButton");  // the acceptance notice is the only one shown
  engine.run_frames(3);
  EXPECT_FALSE(level().LeveluiController->TabletLoginUI->active_flag());
  EXPECT_EQ(level().InstructionBar->text, "Goto Repair Table ");

  SceneObject& parcel = *level().LevelObjects[static_cast<std::size_t>(order)];
  EXPECT_TRUE(parcel.active_flag());
  // No look_from comes before this: accepting the order has itself placed the player.
  ASSERT_EQ(level().hit.object.get(), &parcel) << "placed facing the order on the table";
  press("InteractionButton");
  // Four seconds for the way from the parcel to the placed device and its inspection camera.
  engine.run_frames(240);
  EXPECT_TRUE(faults().empty()) << fault_text();
  ASSERT_TRUE(level().currentPrefab);
  // One condition row for each part of the device.
  EXPECT_EQ(level().Condition_Buttons.size(), level().currentPrefab->parts.size());
  EXPECT_TRUE(level().Camera2nd->object().active_flag());
  EXPECT_TRUE(level().LeveluiController->TouchDragUI->active_flag());
  const glm::vec3 device = level().currentPrefab->transform().position();
  const float distance = glm::distance(Camera::main_camera()->transform().position(), device);
  EXPECT_GT(distance, 0.3f) << "the inspection camera frames the device from close by";
  EXPECT_LT(distance, 1.2f) << "the inspection camera frames the device from close by";
}

// At the repair table the crosshair is the middle of the inspection camera, which pans across
// (x) and along (z) within the bounds its device sets, in the plane across its line of sight
// (its height follows z), at a fixed tilt. Every piece of
// every part must be reachable that way while its part is the current one, at the turn that
// presents it, with the parts before it out (their colliders off: they never block the aim),
// and wherever the pan goes some of the device stays in view.
TEST_F(WorkshopScene, EveryPieceCanBeBroughtUnderTheCrosshairAndTheDeviceStaysInView) {
  ASSERT_TRUE(scenes.load_now(1)) << to_text(scenes.last_errors());
  engine.run_frames(3);
  LevelSceneController& c = level();
  Transform& view = *c.Camera2nd;
  auto& camera = view.object().require_component<SandBoxCameraVolumeController>();
  const glm::quat look = view.rotation();
  const float lens = view.object().require_component<VirtualCamera>().field_of_view;
  for (const auto& tmpl : c.LevelPrefabs) {
    SCOPED_TRACE(tmpl->name());
    SceneObject& device =
        engine.world().copy(tmpl->object(), c.spawnpos->position(), tmpl->transform().rotation());
    const glm::vec3 start = view.position();  // where the device's framing put the camera
    const glm::vec3 up = look * glm::vec3(0, 1, 0);
    // Follows the view's own up direction: a step in z brings a step of up.y / up.z in height. At
    // a tilt of 30 degrees up is (0, 0.866, 0.5), so 0.1 further in z is 0.173 higher. A view
    // without tilt would have up.z at 0 and could not use this.
    auto eye_at = [&](float x, float z) {
      return glm::vec3(x, start.y + (z - start.z) * up.y / up.z, z);
    };
    Electronics& e = *device.component<Electronics>();
    for (int k = 0; k < static_cast<int>(e.parts.size()); ++k) {
      SceneObject& part = *e.parts[static_cast<std::size_t>(k)].part;
      SCOPED_TRACE(part.name());
      // Set before the collider switch, so that the switch works for this part and not for the one
      // before.
      e.index = k;
      e.ColliderSwitching();
      // Ends a turn that may still be under way before the rotation is set at once. No frame runs
      // inside this loop, so the pieces stay where they are put while the rays are cast.
      tween::kill_all(device.transform());
      device.transform().set_rotation(
          quat_from_euler(e.parts[static_cast<std::size_t>(k)].rotation));
      std::vector<SceneObject*> pieces{&part};
      for (Transform* sub : part.transform().children()) pieces.push_back(&sub->object());
      for (SceneObject* piece : pieces) {
        bool reached = false;
        // Scans the pan range in steps of 0.004 across and 0.0015 along, and both loops end at the
        // first hit. MinY and MaxY bound z here, not the height.
        for (float x = camera.MinX; x <= camera.MaxX && !reached; x += 0.004f)
          for (float z = camera.MinY; z <= camera.MaxY && !reached; z += 0.0015f) {
            RayHit hit;
            const Ray ray{eye_at(x, z), look * glm::vec3(0, 0, 1)};
            // The first thing the ray meets must be the piece itself, so a piece hidden behind
            // another at each step counts as not reached.
            reached =
                Physics::cast_ray(ray, 100, hit, Physics::kAllLayers) && hit.object.get() == piece;
          }
        EXPECT_TRUE(reached) << piece->name() << " never under the crosshair";
      }
    }
    // The corners of the pan, with the camera's own lens: some piece of the device on screen.
    const float tan_half = std::tan(glm::radians(lens / 2));
    for (float x : {camera.MinX, camera.MaxX})
      for (float z : {camera.MinY, camera.MaxY}) {
        bool seen = false;
        auto on_screen = [&](const Transform& piece) {
          // The piece's middle as the camera sees it, with z pointing ahead.
          const glm::vec3 d = glm::inverse(look) * (piece.position() - eye_at(x, z));
          // In view when it is ahead and its slope is within the lens. For a lens of 40 degrees
          // the limit is tan 20 = 0.364, so at 0.5 ahead it may be 0.18 up or down and 0.32 to
          // either side on a 16:9 screen.
          return d.z > 0 && std::abs(d.y / d.z) < tan_half &&
                 std::abs(d.x / d.z) < tan_half * 16 / 9;
        };
        for (const Parts& p : e.parts) {
          seen |= on_screen(p.part->transform());
          for (const Transform* sub : p.part->transform().children()) seen |= on_screen(*sub);
        }
        EXPECT_TRUE(seen) << "the device out of view with the camera at x " << x << ", z " << z;
      }
    engine.world().destroy(device);
    // Lets the removal take effect before the next copy stands in the same place, where leftover
    // colliders could catch its rays.
    engine.run_frames(1);
  }
  EXPECT_TRUE(faults().empty()) << fault_text();
}

// Where each vertex the device draws lands on the screen through the inspection camera's lens.
ScreenRect device_on_screen(const SceneObject& device, const Transform& view, float lens) {
  SceneObject& eye = device.world().create_object("eye");
  // A camera of its own takes over the view's pose and lens, so the projection does not depend on
  // the main camera having caught up with the view.
  eye.transform().set_pose(view.position(), view.rotation());
  Camera& camera = eye.add_component<Camera>();
  camera.field_of_view = lens;
  camera.near_plane = 0.01f;
  // Starts inside out, so the first vertex sets both corners. A device that draws nothing would
  // leave it so.
  ScreenRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  std::vector<const Transform*> todo{&device.transform()};
  while (!todo.empty()) {
    const Transform& t = *todo.back();
    todo.pop_back();
    // Leaves out the whole branch, since its children are not added to the list: a hidden tool
    // takes no room on the screen.
    if (!t.object().active_flag()) continue;
    if (const auto* m = t.object().component<MeshRenderer>(); m && m->mesh)
      for (const glm::vec3& p : m->mesh->positions) {
        const glm::vec3 s = camera.to_screen(glm::vec3(t.local_to_world() * glm::vec4(p, 1)));
        r.min = glm::min(r.min, glm::vec2(s));
        r.max = glm::max(r.max, glm::vec2(s));
      }
    for (const Transform* c : t.children()) todo.push_back(c);
  }
  device.world().destroy(eye);
  return r;
}

// Placed on the repair table, every device is framed in the room the repair view's interface
// leaves free (between the condition list and the broken parts, under the readout, over the work
// control) on a phone, a long phone and a tablet, and fills most of that room one way or the other.
TEST_F(WorkshopScene, EachDeviceIsFramedBetweenThePanelsAtEveryShapeOfScreen) {
  ASSERT_TRUE(scenes.load_now(1)) << to_text(scenes.last_errors());
  engine.run_frames(3);
  LevelSceneController& c = level();
  LevelUIController& ui = *c.LeveluiController;
  // Both panels are shown first because their edges bound the room the device is measured against.
  ui.UI_inspection_Panel->set_active(true);
  ui.ToggleDisAssamblePanel->set_active(true);
  Transform& view = *c.Camera2nd;
  VirtualCamera& lens = view.object().require_component<VirtualCamera>();
  const auto& zoom = view.object().require_component<SandBoxCameraVolumeController>();
  auto edge = [](const SceneObject& o) { return o.require_component<UiRect>().screen_rect(); };
  // Shapes of 16:9, 20:9 and 4:3.
  for (const glm::ivec2 size :
       {glm::ivec2(1280, 720), glm::ivec2(1600, 720), glm::ivec2(960, 720)}) {
    // The screen and the input state each hold a size, so both are set.
    Screen::set_size(size.x, size.y);
    InputState::current()->set_screen_size(size);
    // Left is the right edge of the condition list, right the left edge of the broken parts.
    // Screen y grows upward, so the top of the control is the lower limit and the bottom of the
    // readout the upper one.
    const ScreenRect room{{edge(find("ConditionPannel")).max.x, edge(*c.InteractButton).max.y},
                          {edge(*ui.ToggleDisAssamblePanel).min.x, edge(find("Readout")).min.y}};
    for (const auto& tmpl : c.LevelPrefabs) {
      SCOPED_TRACE(tmpl->name() + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
      // Set before the copy, so each device is framed from the same lens whatever the one before
      // left behind.
      lens.field_of_view = 40;
      SceneObject& device =
          engine.world().copy(tmpl->object(), c.spawnpos->position(), tmpl->transform().rotation());
      const ScreenRect r = device_on_screen(device, view, lens.field_of_view);
      EXPECT_GE(r.min.x, room.min.x);
      EXPECT_LE(r.max.x, room.max.x);
      EXPECT_GE(r.min.y, room.min.y);
      EXPECT_LE(r.max.y, room.max.y);
      // Up to an edge of the room on one side at least, as near as the air around it allows.
      const glm::vec2 middle = glm::vec2(size) / 2.0f;
      // How far the device reaches from the middle of the screen toward each edge of the room,
      // where 1 touches the edge. With the middle at 640, the room from 240 and the device from
      // 260 this is 380 / 400 = 0.95.
      const glm::vec2 low = (middle - r.min) / (middle - room.min);
      const glm::vec2 high = (r.max - middle) / (room.max - middle);
      // One side near its edge is enough: a long flat device fills the width and leaves height
      // free.
      EXPECT_GT(std::max({low.x, low.y, high.x, high.y}), 0.9f) << "a speck in its room";
      EXPECT_LT(lens.field_of_view, zoom.prespectiveZoomMaxBound) << "the zoom can open wider";
      EXPECT_GT(lens.field_of_view, zoom.prespectiveZoomMinBound) << "the zoom can come closer";
      std::printf("%s %dx%d: %.2f m away, %.0f%% of the screen's width, %.0f%% of its height\n",
                  tmpl->name().c_str(), size.x, size.y,
                  glm::distance(view.position(), device.transform().position()),
                  100 * r.size().x / size.x, 100 * r.size().y / size.y);
      engine.world().destroy(device);
      engine.run_frames(1);
    }
  }
  // The size is set through static calls, so it is put back for the tests that run later in the
  // same process.
  Screen::set_size(1280, 720);
  InputState::current()->set_screen_size({1280, 720});
  EXPECT_TRUE(faults().empty()) << fault_text();
}

struct Control {
  std::string name;
  ScreenRect rect;
  const Transform* transform;
};

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  // Strict comparisons: a control ending at x 100 and one starting there touch but do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A phone layout on the 1280 x 720 reference: controls big enough to touch, on screen, apart
// from each other; text big enough to read. Checked in the busiest view, the repair view with
// the parts out, and in walking mode.
TEST_F(WorkshopScene, ControlsAreLargeApartAndReadable) {
  ASSERT_TRUE(scenes.load_now(1)) << to_text(scenes.last_errors());
  engine.run_frames(150);
  LevelUIController& ui = *level().LeveluiController;
  enum View { Walking, Repair, Tablet };
  for (View view : {Walking, Repair, Tablet}) {
    SCOPED_TRACE(view == Walking ? "walking" : view == Repair ? "repair view" : "tablet");
    const bool repair = view == Repair;
    // Sets each view's panels by hand, switching off those of the view before, so the three
    // layouts are measured apart without playing through the level.
    ui.UI_inspection_Panel->set_active(repair);
    ui.ToggleDisAssamblePanel->set_active(repair);
    ui.InterectionButton->set_active(view != Tablet);
    ui.IntractClean_btn->set_active(view == Walking);
    ui.TabletLoginUI->set_active(view == Tablet);
    for (auto& b : level().clientButtons) b->set_active(view == Tablet);
    for (auto& o : level().PlayerMovementSystem) o->set_active(view == Walking);
    std::vector<Control> controls;
    for (Button* b : Button::enabled_buttons(engine.world())) {
      // The tablet covers the screen: only its own controls count there.
      if (view == Tablet && !b->transform().is_inside(ui.TabletLoginUI->transform())) continue;
      const ScreenRect r = b->component<UiRect>()->screen_rect();
      if (r.size().x == 0 || r.size().y == 0) continue;  // on a panel folded shut
      controls.push_back({b->name(), r, &b->transform()});
      EXPECT_GE(r.size().x, 96) << b->name();
      EXPECT_GE(r.size().y, 96) << b->name();
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= 1280 && r.max.y <= 720) << b->name();
    }
    // Guards the checks on pairs below, which would pass without a word if hardly a button were
    // found.
    EXPECT_GE(controls.size(), view == Walking ? 2u : 8u);
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(overlap(controls[i].rect, controls[j].rect))
            << controls[i].name << " and " << controls[j].name;
  }
  for (const Label* t : engine.world().find_components<Label>(true))
    EXPECT_GE(t->font_size, 28) << t->name();
}

TEST_F(WorkshopScene, MenuPlayLoadsTheWorkshop) {
  ASSERT_TRUE(scenes.load_now(0)) << to_text(scenes.last_errors());
  engine.run_frames(2);
  SceneObject* play = engine.world().find("PlayButton");
  ASSERT_NE(play, nullptr);
  play->component<Button>()->press();
  engine.run_frames(2);
  // Two frames after the press the load is still under way, and the menu stays the active scene
  // until it is done.
  EXPECT_EQ(scenes.active_scene_name(), "MainMenu") << "behind the loading screen";
  // The steps of the background load and two frames more for the change of scene.
  engine.run_frames(SceneLoader::kAsyncSteps + 2);
  EXPECT_EQ(scenes.active_scene_name(), "Level");
  EXPECT_TRUE(faults().empty()) << fault_text();
}

}  // namespace
}  // namespace vx::test::workshop_content
