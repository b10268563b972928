/*
 * Checks that the shared look cast gives each reader the answer a cast of its own would have
 * given, and counts how few casts that takes. The fixture builds an engine whose main camera, the
 * eye, starts at the origin looking along +z, and boxes are placed ahead of it. Two tests go
 * through expect_same, which asks Physics and then LookRay for the same reach and mask: one over a
 * fixed table, one over random changes to the scene. The last test reads the casts() counter
 * instead, and there the order of the asks and changes is what is being tested.
 */
#include "platform/physics/look_ray.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/setup.h"

namespace vx {
namespace {

class LookRayTest : public ::testing::Test {
 protected:
  LookRayTest() {
    install_world_services(engine);
    eye = &engine.world().create_object("eye").transform();
    eye->object().add_component<Camera>().is_main = true;
    look_ray = engine.module<LookRay>();
  }

  // The parent is set before the local position, so with a parent the position counts from the
  // parent and not from the world's origin.
  BoxCollider& box(const std::string& name, glm::vec3 position, Transform* parent = nullptr) {
    SceneObject& o = engine.world().create_object(name);
    if (parent) o.transform().set_parent(parent);
    o.transform().set_local_position(position);
    return o.add_component<BoxCollider>();
  }

  // The answer of a cast of its own, as every reader made before the look was shared.
  static RayHit alone(float max_distance, unsigned mask, bool& found) {
    RayHit hit;
    found = Physics::cast_ray(Camera::main_forward_ray(), max_distance, hit, mask);
    return hit;
  }

  // Both hits start out fresh, so on a miss too the two casts must leave the same fields behind.
  // Floats are compared exactly, without a tolerance, because a shared answer has to be the very
  // same one. A failed ASSERT_EQ leaves only this helper; the calling loop goes on to its next
  // ask.
  static void expect_same(float max_distance, unsigned mask, const std::string& what) {
    bool expected = false;
    const RayHit want = alone(max_distance, mask, expected);
    RayHit got;
    ASSERT_EQ(LookRay::cast(max_distance, got, mask), expected) << what;
    EXPECT_EQ(got.object.get(), want.object.get()) << what;
    EXPECT_EQ(got.collider.get(), want.collider.get()) << what;
    EXPECT_EQ(got.distance, want.distance) << what;
    EXPECT_EQ(got.point, want.point) << what;
    EXPECT_EQ(got.normal, want.normal) << what;
  }

  Engine engine;
  Transform* eye = nullptr;
  LookRay* look_ray = nullptr;
};

TEST_F(LookRayTest, EveryReachAndMaskGetsTheAnswerOfItsOwnCast) {
  BoxCollider& near = box("near", {0, 0, 5});
  box("mid", {0, 0, 10});
  box("far", {0, 0, 150});
  near.object().set_layer(Physics::kNoRayLayer);
  struct Ask {
    float max_distance;
    unsigned mask;
    const char* what;
  };
  // Nothing moves between these asks, so a later one can meet what an earlier one with another
  // reach or mask left behind. A unit box at z = 5 has its near face at 5 - 0.5 = 4.5: a reach of
  // 4.5 ends on it, 4.49999 just short of it.
  const Ask asks[] = {
      {100, Physics::kAllLayers, "every layer sees the near box"},
      {100, Physics::kDefaultMask, "the default mask looks past the near box's layer"},
      {3, Physics::kAllLayers, "nothing that close"},
      {4.5f, Physics::kAllLayers, "a hit exactly at the end of the reach"},
      {4.49999f, Physics::kAllLayers, "a hit just past the end of the reach"},
      {200, Physics::kAllLayers, "a reach beyond the shared one"},
      {200, 1u << 5, "a mask that sees none of them"},
      {0, Physics::kAllLayers, "no reach"},
      {-1, Physics::kAllLayers, "a negative reach"},
  };
  for (const Ask& a : asks) expect_same(a.max_distance, a.mask, a.what);
}

// Random boxes, moved, parented, switched off and on, and a camera that moves and turns, between
// asks of random reaches and masks: every answer is the one a fresh cast gives.
TEST_F(LookRayTest, AnswersFollowEveryChangeBetweenAsks) {
  // The fixed seed makes a failing step come up again on the next run with the same standard
  // library.
  std::mt19937 random(26);
  std::uniform_real_distribution<float> coordinate(-6, 6);
  std::uniform_real_distribution<float> reach(0.5f, 120);
  std::uniform_int_distribution<int> pick(0, 39);
  std::uniform_int_distribution<int> action(0, 9);
  Transform& holder = engine.world().create_object("holder").transform();
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 40; ++i) {
    const glm::vec3 at{coordinate(random), coordinate(random), coordinate(random) + 8};
    boxes.push_back(&box("box" + std::to_string(i), at, i % 4 == 0 ? &holder : nullptr));
    if (i % 5 == 0) boxes.back()->object().set_layer(Physics::kNoRayLayer);
  }
  const unsigned masks[] = {Physics::kDefaultMask, Physics::kAllLayers, 1u};
  for (int step = 0; step < 2000; ++step) {
    BoxCollider& b = *boxes[static_cast<std::size_t>(pick(random))];
    // Five of the ten values change nothing, so about half of the asks can be answered from what
    // is already known.
    switch (action(random)) {
      case 0:
        b.transform().set_local_position({coordinate(random), coordinate(random), 8});
        break;
      case 1:
        b.set_enabled(!b.enabled());
        break;
      case 2:
        holder.set_local_position({coordinate(random) * 0.1f, 0, 0});
        break;
      case 3:
        eye->set_local_euler({coordinate(random) * 3, coordinate(random) * 3, 0});
        break;
      case 4:
        b.size = glm::vec3(0.5f + 0.2f * static_cast<float>(step % 5));
        // Writing size is not enough by itself; the collider has to be told that its shape
        // changed.
        b.shape_changed();
        break;
      default:
        break;  // asks again with nothing changed
    }
    expect_same(reach(random), masks[step % 3], "step " + std::to_string(step));
  }
}

TEST_F(LookRayTest, CastsOnceUntilTheCameraOrAColliderMoves) {
  BoxCollider& near = box("near", {0, 0, 5});
  Transform& holder = engine.world().create_object("holder").transform();
  box("held", {0, 0, 8}, &holder);
  RayHit hit;
  // A frame's readers: a short ask before the long one and one between.
  auto casts_of_a_frame = [&] {
    // The counter only grows, so the difference is what these three asks cost, whatever came
    // before.
    const std::size_t before = look_ray->casts();
    LookRay::cast(3, hit);
    LookRay::cast(LookRay::kReach, hit, Physics::kAllLayers);
    LookRay::cast(50, hit);
    return look_ray->casts() - before;
  };
  EXPECT_EQ(casts_of_a_frame(), 2u) << "the first long ask reaches farther than the short one";
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_EQ(casts_of_a_frame(), 0u) << "a still scene keeps its answer across frames";
  eye->set_local_euler({0, 1, 0});
  EXPECT_EQ(casts_of_a_frame(), 1u) << "the camera turned: cast once, as far as asked before";
  near.transform().set_local_position({0, 0, 6});
  EXPECT_EQ(casts_of_a_frame(), 1u) << "a collider moved";
  holder.set_local_position({0, 0.1f, 0});
  EXPECT_EQ(casts_of_a_frame(), 1u) << "a collider's parent moved";
  near.set_enabled(false);
  EXPECT_EQ(casts_of_a_frame(), 1u) << "a collider went";
  box("new", {0, 0, 2});
  EXPECT_EQ(casts_of_a_frame(), 1u) << "a collider came";
  eye->set_local_euler({0, 2, 0});
  // Only a reach of 3 is asked between the two turns, so the cast after the second turn is short
  // again and the long ask in the lambda needs another: two casts, not one.
  LookRay::cast(3, hit);
  eye->set_local_euler({0, 3, 0});
  EXPECT_EQ(casts_of_a_frame(), 2u) << "after a frame of short asks only, the next cast is short";
}

}  // namespace
}  // namespace vx
