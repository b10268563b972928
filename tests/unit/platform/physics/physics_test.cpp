/*
 * Exercises ray casts, body motion, trigger contacts and pointer presses through a whole engine,
 * run frame by frame without a window. PhysicsTest holds the engine and builds boxes; the trigger
 * and pointer fixtures add their own objects to it and read what the Contacts components heard.
 * The ray tests either compare with distances worked out by hand or with a plain loop over the
 * colliders, which stands as the reference for the tree. Many of them query, change the scene and
 * query again, because a tree left stale by a change shows up only in the later query.
 */
#include "platform/physics/physics.h"

#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/pointer_events.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_shape.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/setup.h"

namespace vx {
namespace test {

// Records the physics messages its object receives.
class Contacts : public Component {
  VX_CLASS(Contacts, Component)

 public:
  // Messages are appended in the order they arrive and are not cleared between checks, so each
  // expectation lists everything heard since the test began.
  std::vector<std::string> heard;
  void on_contact(Collider& other) override { heard.push_back("enter " + other.name()); }
  void on_pointer_down() override { heard.push_back("down"); }
  void on_pointer_up() override { heard.push_back("up"); }
};

VX_DEFINE_CLASS(Contacts)
void Contacts::describe(ClassBuilder<Contacts>&) {}

// A stand-in for the rendering mesh component.
class MeshHolder : public Component, public MeshShapeSource {
  VX_CLASS(MeshHolder, Component)

 public:
  std::shared_ptr<TriangleMesh> mesh;
  // Gives null while no mesh is set; the holder keeps the mesh alive for as long as the collider
  // may ask for it.
  const TriangleMesh* collision_mesh() const override { return mesh.get(); }
};

VX_DEFINE_CLASS(MeshHolder)
void MeshHolder::describe(ClassBuilder<MeshHolder>&) {}

}  // namespace test

namespace {

using test::Contacts;

// The members are public because the case tables below change the scene from plain lambdas, which
// get the fixture as an argument and are not members of it.
class PhysicsTest : public ::testing::Test {
 public:
  PhysicsTest() { install_world_services(engine); }

  // The collider keeps its default size of one unit, so the object's scale alone sets its extent:
  // a scale of 2 reaches 1 to each side of the centre.
  BoxCollider& box(const std::string& name, glm::vec3 position, glm::vec3 scale = glm::vec3(1),
                   glm::vec3 euler = glm::vec3(0)) {
    SceneObject& o = engine.world().create_object(name);
    o.transform().set_local_position(position);
    o.transform().set_local_scale(scale);
    o.transform().set_local_euler(euler);
    return o.add_component<BoxCollider>();
  }

  // A right triangle in the z = 0 plane filling half of the unit square.
  static std::shared_ptr<TriangleMesh> triangle() {
    return std::make_shared<TriangleMesh>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                                          std::vector<std::uint32_t>{0, 1, 2});
  }

  Engine engine;
};

// One row of the ray table. The ray runs along +z from origin, and distance is measured from
// there, not from z = 0; for a miss it is not looked at.
struct RayCase {
  const char* what;
  std::function<void(PhysicsTest&, std::vector<Collider*>&)> arrange;  // boxes: near, mid, far
  glm::vec3 origin;
  float max_distance;
  unsigned mask;
  const char* expect;  // name of the object hit, or "" for a miss
  float distance;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RayCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.what; }

class RaycastTable : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
 public:
  // For the rows that need the three boxes just as they were placed.
  static void nothing(PhysicsTest&, std::vector<Collider*>&) {}
};

TEST_P(RaycastTable, NearestHit) {
  const RayCase& c = GetParam();
  // Unit boxes put their near faces half a unit before their centres, at z = 4.5, 9.5 and 14.5;
  // the distances in the table follow from these.
  std::vector<Collider*> boxes{&box("near", {0, 0, 5}), &box("mid", {0, 0, 10}),
                               &box("far", {0, 0, 15})};
  c.arrange(*this, boxes);
  RayHit hit;
  const bool got = Physics::cast_ray({c.origin, {0, 0, 1}}, c.max_distance, hit, c.mask);
  // A miss ends the test here, before anything reads the object or collider of the hit.
  if (std::string(c.expect).empty()) {
    EXPECT_FALSE(got) << c.what << ": hit " << (got ? hit.object->name() : "");
    return;
  }
  ASSERT_TRUE(got) << c.what;
  EXPECT_EQ(hit.object->name(), c.expect) << c.what;
  EXPECT_EQ(hit.collider->object().name(), c.expect) << c.what;
  // The tolerance grows with the distance, since float steps do too: 4.5 allows 0.00045, while the
  // case that starts a million units away allows about 100.
  const float tolerance = 1e-4f * std::max(1.0f, c.distance);
  EXPECT_NEAR(hit.distance, c.distance, tolerance) << c.what;
  EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::vec3(0, 0, c.distance)), 0.0f, tolerance)
      << c.what;
}

const float kFar = 100;

// Each row changes the boxes first and casts afterwards. Where the origin is not at z = 0 the
// distance shifts with it: a ray starting at z = 5, inside the near box, meets the mid box's face
// at 9.5, so 4.5 is expected.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastTable,
    ::testing::Values(RayCase{"nearest of several",
                              RaycastTable::nothing,
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "near",
                              4.5f},
                      RayCase{"no-ray layer is skipped by default",
                              [](PhysicsTest&, auto& b) { b[0]->object().set_layer(2); },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              9.5f},
                      RayCase{"an explicit mask sees every layer",
                              [](PhysicsTest&, auto& b) { b[0]->object().set_layer(2); },
                              {0, 0, 0},
                              kFar,
                              Physics::kAllLayers,
                              "near",
                              4.5f},
                      RayCase{"a mask without the collider's layer",
                              [](PhysicsTest&, auto& b) { b[0]->object().set_layer(8); },
                              {0, 0, 0},
                              kFar,
                              ~(1u << 8),
                              "mid",
                              9.5f},
                      RayCase{"disabled collider",
                              [](PhysicsTest&, auto& b) { b[0]->set_enabled(false); },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              9.5f},
                      RayCase{"inactive object",
                              [](PhysicsTest&, auto& b) { b[0]->object().set_active(false); },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              9.5f},
                      RayCase{"child of an inactive parent",
                              [](PhysicsTest& t, auto& b) {
                                SceneObject& parent = t.engine.world().create_object("parent");
                                // The box itself stays active; only its parent is switched off,
                                // which must be enough to hide it from the ray.
                                b[0]->transform().set_parent(&parent.transform());
                                parent.set_active(false);
                              },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              9.5f},
                      RayCase{"no distance limit",
                              [](PhysicsTest&, auto& b) {
                                b[0]->set_enabled(false);
                                // With a depth of 0.001 the near face lies practically at the
                                // centre, z = 10, which gives the expected 1e6 + 10 from an origin
                                // at z = -1e6.
                                static_cast<BoxCollider*>(b[1])->size = {1, 1, 1e-3f};
                              },
                              {0, 0, -1e6f},
                              std::numeric_limits<float>::infinity(),
                              Physics::kDefaultMask,
                              "mid",
                              1e6f + 10.0f},
                      RayCase{"beyond the maximum distance",
                              RaycastTable::nothing,
                              {0, 0, 0},
                              4.4f,
                              Physics::kDefaultMask,
                              "",
                              0},
                      RayCase{"triggers are hit too",
                              [](PhysicsTest&, auto& b) { b[0]->is_trigger = true; },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "near",
                              4.5f},
                      RayCase{"a ray starting inside a box passes through it",
                              RaycastTable::nothing,
                              {0, 0, 5},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              4.5f},
                      RayCase{"box scaled along the ray",
                              [](PhysicsTest&, auto& b) {
                                // Four units deep, the box spans z = 8 to 12. The ray starts at z
                                // = 6, already past the near box, and so travels 2.
                                b[1]->transform().set_local_scale({1, 1, 4});
                              },
                              {0, 0, 6},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              2.0f},
                      RayCase{"box rotated 45 degrees and stretched",
                              [](PhysicsTest&, auto& b) {
                                b[0]->set_enabled(false);
                                // The long face ends up turned towards the ray at 45 degrees. It
                                // lies 0.5 from the centre along its own normal, which is 0.5 /
                                // cos 45 = 0.707 along the ray, so the hit comes at about 9.293.
                                b[1]->transform().set_local_scale({2, 1, 1});
                                b[1]->transform().set_local_euler({0, 45, 0});
                              },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mid",
                              10.0f - 0.5f * std::sqrt(2.0f)},
                      RayCase{"box centre and size",
                              [](PhysicsTest&, auto& b) {
                                auto* bc = static_cast<BoxCollider*>(b[0]);
                                // The centre moves from z = 5 to 4 and the half depth is 1.5, so
                                // the face is at 4 - 1.5 = 2.5.
                                bc->center = {0, 0, -1};
                                bc->size = {1, 1, 3};
                              },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "near",
                              2.5f},
                      RayCase{"mesh triangle between its bounds' corners",
                              [](PhysicsTest& t, auto& b) {
                                b[0]->set_enabled(false);
                                SceneObject& o = t.engine.world().create_object("mesh");
                                // Scaled by 2 and moved, the triangle has its corners at (-0.5,
                                // -0.5), (1.5, -0.5) and (-0.5, 1.5). The ray at x = y = 0 is at
                                // (0.25, 0.25) in the mesh's own space, well inside.
                                o.transform().set_local_position({-0.5f, -0.5f, 3});
                                o.transform().set_local_scale({2, 2, 2});
                                o.add_component<MeshCollider>().custom_mesh =
                                    PhysicsTest::triangle();
                              },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mesh",
                              3.0f},
                      RayCase{"mesh bounds crossed where there is no triangle",
                              [](PhysicsTest& t, auto& b) {
                                b[0]->set_enabled(false);
                                SceneObject& o = t.engine.world().create_object("mesh");
                                o.transform().set_local_position({-0.9f, -0.9f, 3});
                                o.add_component<MeshCollider>().custom_mesh =
                                    PhysicsTest::triangle();
                              },
                              {0.8f, 0.8f, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "",
                              0},
                      RayCase{"mesh from the object's mesh component",
                              [](PhysicsTest& t, auto& b) {
                                b[0]->set_enabled(false);
                                SceneObject& o = t.engine.world().create_object("mesh");
                                // In the mesh's own space the ray is at (0.5, 0.5), right on the
                                // long edge where x + y = 1, so a hit on an edge has to count.
                                o.transform().set_local_position({-0.5f, -0.5f, 3});
                                o.add_component<test::MeshHolder>().mesh = PhysicsTest::triangle();
                                // No custom mesh is given here, so the collider has to find its
                                // shape through the MeshShapeSource on the same object.
                                o.add_component<MeshCollider>();
                              },
                              {0, 0, 0},
                              kFar,
                              Physics::kDefaultMask,
                              "mesh",
                              3.0f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PhysicsTest, HitReportsTheFaceNormalOfARotatedBox) {
  box("b", {0, 0, 10}, {2, 1, 1}, {0, 45, 0});
  RayHit hit;
  ASSERT_TRUE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
  // The face met looks along -z before the turn; 45 degrees about y takes that to (-s, 0, -s). The
  // expected vector has length one, so the stretch of 2 along x must not leak into the normal.
  const float s = std::sqrt(0.5f);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(-s, 0, -s)), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, QueriesSeeMovesAndEditsMadeSinceTheLastQuery) {
  BoxCollider& b = box("b", {0, 0, 5});
  RayHit hit;
  ASSERT_TRUE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
  b.transform().set_position({0, 0, 20});
  ASSERT_TRUE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f) << "a move is seen at once";
  b.size = {1, 1, 5};
  // The half depth is now 2.5, which brings the face from 19.5 to 20 - 2.5 = 17.5. Unlike a move,
  // a write to size has to be announced.
  b.shape_changed();
  ASSERT_TRUE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
  EXPECT_NEAR(hit.distance, 17.5f, 1e-4f) << "an edited size is seen once told";
  // The hit of the last query is kept on purpose while its object is destroyed and a frame runs:
  // its references must turn null and not dangle.
  engine.world().destroy(b.object());
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_EQ(hit.object, nullptr) << "a kept hit lets go of a destroyed object";
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_FALSE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
}

// Moves, removals and additions (slots reused, many colliders loose, the tree rebuilt) never make
// the tree's answer differ from testing every collider.
TEST_F(PhysicsTest, AgreesWithTestingEveryColliderWhileTheSceneChanges) {
  // A fixed seed, so that a failing round and ray can be met again.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(0.0f, 20.0f), angle(0.0f, 360.0f);
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 60; ++i)
    boxes.push_back(&box("b" + std::to_string(i), {pos(rng), pos(rng), pos(rng)}, glm::vec3(1),
                         {angle(rng), angle(rng), 0}));
  auto check = [&](int round) {
    // A ray at every box, so that the ones just moved are looked for too.
    for (std::size_t r = 0; r < boxes.size(); ++r) {
      const glm::vec3 origin{pos(rng), pos(rng), -5};
      // Aimed at the centre of the box from z = -5. The farthest such centre is under 38 units
      // away, so a reach of 100 covers every box.
      const Ray ray{origin, glm::normalize(boxes[r]->transform().position() - origin)};
      // The reference answer: each live box is tested by itself, and the reach shrinks to the best
      // distance so far, so the last one kept is the nearest.
      const BoxCollider* nearest = nullptr;
      float best = 100;
      for (const BoxCollider* b : boxes)
        if (b->is_live())
          if (auto h = b->cast_ray(ray, best); h && h->distance < best)
            best = h->distance, nearest = b;
      RayHit hit;
      const bool got = Physics::cast_ray(ray, 100, hit);
      // An ASSERT inside a lambda returns from the lambda only, so the rounds that follow still
      // run.
      ASSERT_EQ(got, nearest != nullptr) << "round " << round << " ray " << r;
      if (got) {
        EXPECT_EQ(hit.collider, nearest) << "round " << round << " ray " << r;
      }
    }
  };
  check(0);
  for (int round = 1; round <= 6; ++round) {
    // Up to 30 moves per round: both a few loose colliders and more than enough for a rebuild.
    const int moves = round % 2 ? 3 : 30;
    for (int m = 0; m < moves; ++m)
      boxes[rng() % boxes.size()]->transform().set_position({pos(rng), pos(rng), pos(rng)});
    // Switches a random box off in rounds 3 and 6 and on in the others, where it may already have
    // been on.
    boxes[rng() % boxes.size()]->set_enabled(round % 3 != 0);
    if (round == 4) {
      engine.world().destroy(boxes.back()->object());
      // The pointer is dropped before the frame in which the destroyed box goes away, since
      // check() would otherwise follow it. The new box is made after that frame, when the old
      // one's slot can be taken again.
      boxes.pop_back();
      engine.frame(Engine::kHeadlessFrame);
      boxes.push_back(&box("new", {pos(rng), pos(rng), pos(rng)}));
    }
    check(round);
  }
}

// Colliders creeping a little at every step stay inside their room in the tree for many steps;
// a ray still meets each exactly where it is now, parent moves and turns included.
TEST_F(PhysicsTest, CreepingCollidersAreHitWhereTheyAreNow) {
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 40; ++i)
    boxes.push_back(&box("b" + std::to_string(i),
                         {static_cast<float>(i % 8) * 3.0f, static_cast<float>(i / 8) * 1.5f, 10}));
  SceneObject& holder = engine.world().create_object("holder");
  holder.transform().set_position({0, -3, 10});
  // Parenting keeps the world position, so this box stays at x = 21 and from here on hangs 21
  // units to the side of its holder.
  boxes.back()->transform().set_parent(&holder.transform());
  engine.run_frames(2);
  for (int step = 1; step <= 60; ++step) {
    // Leaves out the last box, which moves only through its holder. A third of the others creep in
    // y alone, because i % 3 is 0 for them.
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i)
      boxes[i]->transform().set_local_position(
          boxes[i]->transform().local_position() +
          glm::vec3(0.013f * static_cast<float>(i % 3), 0.007f, 0));
    holder.transform().set_position(holder.transform().position() + glm::vec3(0.011f, 0, 0));
    // With the held box 21 units out, a turn of 5 degrees swings it by about 1.8 units at once,
    // far more than any creep, so both small and large moves are covered.
    if (step % 20 == 0) holder.transform().rotate({0, 5, 0});
    engine.frame(Engine::kHeadlessFrame);
    for (BoxCollider* target : boxes) {
      // From in front, at the box's own edge: a stale box in the tree would be missed or hit
      // at the wrong distance.
      const glm::vec3 centre = target->transform().position();
      // Half a width is 0.5, so the ray passes 0.01 inside the edge. A box moving 0.013 per step
      // and left one step behind would end at 0.487 from the new centre, and the ray at 0.49 would
      // miss it.
      const Ray ray{{centre.x + 0.49f, centre.y - 0.49f, 0}, {0, 0, 1}};
      RayHit hit;
      ASSERT_TRUE(Physics::cast_ray(ray, 100, hit)) << "step " << step;
      EXPECT_EQ(hit.collider, target) << "step " << step;
      // The collider's own test is the measure, compared exactly: whatever room the tree leaves
      // around a box must not show in the distance.
      const auto exact = target->cast_ray(ray, 100);
      ASSERT_TRUE(exact);
      EXPECT_EQ(hit.distance, exact->distance) << "step " << step;
    }
  }
}

// What a collider's transform, parents and switches do is seen by the next query, the tree only
// refitting: each case changes the "mover" (a box under "holder", with a wall behind it and boxes
// around), then casts a ray where the mover should now be. The answer must be what testing every
// live collider gives, and the named object at the given distance.
struct ChangeCase {
  const char* what;
  // Runs after a first query and a frame. Some changes cast a ray of their own halfway, so that
  // the tree has to follow two changes and not just the sum of them.
  std::function<void(PhysicsTest&, BoxCollider& mover)> change;
  Ray ray;
  const char* expect;
  float distance;
};

TEST_F(PhysicsTest, MovedReparentedSwitchedAndDestroyedCollidersAreHitWhereTheyAre) {
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};
  // Sets the world position; the holder is still at the origin then, so it is the local one too.
  auto at = [](glm::vec3 p) {
    return [p](PhysicsTest&, BoxCollider& m) { m.transform().set_position(p); };
  };
  // Looked up by name each time, because every case has its own engine and its own holder.
  auto holder = [](PhysicsTest& t) -> Transform& {
    return t.engine.world().find("holder")->transform();
  };
  // Distances are to the near face, half a unit before the centre. In the nudged case the ray at x
  // = 0.53 misses the old box, which ends at 0.5, and meets the new one, which ends at 0.54. With
  // the parent scaled by a half, the mover's centre comes to z = 5 and its half depth to 0.25,
  // giving 4.75.
  const std::vector<ChangeCase> cases{
      {"moved along the ray", at({0, 0, 5}), ahead, "mover", 4.5f},
      {"moved off the ray", at({3, 0, 10}), ahead, "wall", 19.5f},
      {"moved off, queried, moved back nearer",
       [](PhysicsTest&, BoxCollider& m) {
         // The query in between makes the tree take in the place off the ray, so coming back to z
         // = 7 is a second change to follow.
         m.transform().set_position({3, 0, 10});
         RayHit hit;
         Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit);
         m.transform().set_position({0, 0, 7});
       },
       ahead, "mover", 6.5f},
      {"nudged: only its new place is on the ray",
       at({0.04f, 0, 10}),
       {{0.53f, 0, 0}, {0, 0, 1}},
       "mover",
       9.5f},
      {"moved, then a frame",
       [](PhysicsTest& t, BoxCollider& m) {
         m.transform().set_position({0, 0, 3});
         t.engine.frame(Engine::kHeadlessFrame);
       },
       ahead, "mover", 2.5f},
      {"parent moved",
       [&](PhysicsTest& t, BoxCollider&) {
         // The mover itself is not touched: its local z of 10 now means a world z of 6.
         holder(t).set_position({0, 0, -4});
       },
       ahead, "mover", 5.5f},
      {"parent turned away from the ray",
       [&](PhysicsTest& t, BoxCollider&) {
         // Swings the mover from (0, 0, 10) to (10, 0, 0), which leaves the wall at z = 20 in
         // view.
         holder(t).set_euler({0, 90, 0});
       },
       ahead, "wall", 19.5f},
      {"parent turned, ray where it went",
       [&](PhysicsTest& t, BoxCollider&) {
         holder(t).set_euler({0, 90, 0});
       },
       {{0, 0, 0}, {1, 0, 0}},
       "mover",
       9.5f},
      {"parent scaled",
       [&](PhysicsTest& t, BoxCollider&) { holder(t).set_local_scale(glm::vec3(0.5f)); }, ahead,
       "mover", 4.75f},
      {"turned and stretched across the ray",
       [](PhysicsTest&, BoxCollider& m) {
         // Eight units long and turned onto the x axis, the box covers x from -4 to 4 but is still
         // one unit thick along z. The ray at x = 3 would pass beside it without the stretch.
         m.transform().set_local_scale({1, 1, 8});
         m.transform().set_euler({0, 90, 0});
       },
       {{3, 0, 0}, {0, 0, 1}},
       "mover",
       9.5f},
      {"re-parented keeping its place, then the new parent moved",
       [](PhysicsTest& t, BoxCollider& m) {
         Transform& other = t.engine.world().create_object("other").transform();
         other.set_position({0, 0, -5});
         // Keeps the world z of 10, which makes the local z 15 under a parent at -5. When that
         // parent goes on to -8 the mover comes to 7, and the hit to 6.5.
         m.transform().set_parent(&other);
         RayHit hit;
         Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit);
         other.set_position({0, 0, -8});
       },
       ahead, "mover", 6.5f},
      {"re-parented without keeping its place",
       [](PhysicsTest& t, BoxCollider& m) {
         Transform& other = t.engine.world().create_object("other").transform();
         other.set_position({0, 0, -5});
         // The local z of 10 stays instead of the world position, so the mover jumps to -5 + 10 =
         // 5.
         m.transform().set_parent(&other, false);
       },
       ahead, "mover", 4.5f},
      {"disabled", [](PhysicsTest&, BoxCollider& m) { m.set_enabled(false); }, ahead, "wall",
       19.5f},
      {"disabled, moved, enabled again",
       [](PhysicsTest&, BoxCollider& m) {
         m.set_enabled(false);
         // Moved while it is switched off: the new place has to count once the collider is back,
         // not the one it had when it left.
         m.transform().set_position({0, 0, 4});
         m.set_enabled(true);
       },
       ahead, "mover", 3.5f},
      {"object deactivated, moved, activated again",
       [](PhysicsTest&, BoxCollider& m) {
         m.object().set_active(false);
         m.transform().set_position({0, 0, 6});
         m.object().set_active(true);
       },
       ahead, "mover", 5.5f},
      {"destroyed",
       [](PhysicsTest& t, BoxCollider& m) {
         t.engine.world().destroy(m.object());
         // Runs the frame that finishes the removal before the ray is cast.
         t.engine.frame(Engine::kHeadlessFrame);
       },
       ahead, "wall", 19.5f},
      {"destroyed, and a new collider in its place",
       [](PhysicsTest& t, BoxCollider& m) {
         t.engine.world().destroy(m.object());
         t.engine.frame(Engine::kHeadlessFrame);
         t.box("new", {0, 0, 8});
       },
       ahead, "new", 7.5f},
      {"size edited and told",
       [](PhysicsTest&, BoxCollider& m) {
         m.size = {1, 1, 9};
         // Half of 9 is 4.5, so the face comes forward from 9.5 to 5.5 once the collider is told.
         m.shape_changed();
       },
       ahead, "mover", 5.5f},
      {"a second collider on it, then switched off again",
       [](PhysicsTest&, BoxCollider& m) {
         auto& second = m.object().add_component<BoxCollider>();
         // Its centre lies at z = 10 - 4 = 6, in front of the first collider, hence the 5.5
         // checked below.
         second.center = {0, 0, -4};
         RayHit hit;
         Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit);
         EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
         second.set_enabled(false);
         // The second collider would now have its face at 4.5, so an expected 8.5 shows that it is
         // really left out while its neighbour on the same object still follows the move.
         m.transform().set_position({0, 0, 9});
       },
       ahead, "mover", 8.5f},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a scene of its own in an engine of its own.
    struct Scene : PhysicsTest {
      // The base class leaves TestBody pure virtual, so a fixture made by hand needs one, even
      // though nothing runs it here.
      void TestBody() override {}
    } scene;
    SceneObject& hold = scene.engine.world().create_object("holder");
    BoxCollider& mover = scene.box("mover", {0, 0, 10});
    mover.transform().set_parent(&hold.transform());
    scene.box("wall", {0, 0, 20});
    // Forty boxes from x = 8 to 12 at z = 10. They fill the tree without standing in the way of
    // any ray in the table.
    for (int i = 0; i < 40; ++i)
      scene.box("side" + std::to_string(i),
                {8.0f + static_cast<float>(i % 5), static_cast<float>(i / 5), 10});
    RayHit hit;
    Physics::cast_ray(c.ray, 100, hit);  // the tree is built and in use before the change
    scene.engine.frame(Engine::kHeadlessFrame);

    c.change(scene, mover);

    const BoxCollider* nearest = nullptr;
    float best = 100;
    // The reference answer again, over all boxes in the scene. Boxes on their way out are skipped,
    // as a query must not return them.
    for (const BoxCollider* b : scene.engine.world().find_components<BoxCollider>())
      if (b->is_live() && !b->object().is_destroying())
        if (auto h = b->cast_ray(c.ray, best); h && h->distance < best)
          best = h->distance, nearest = b;
    // A miss is reported and the loop goes on, so the remaining cases still run and the empty hit
    // is not followed.
    if (!Physics::cast_ray(c.ray, 100, hit)) {
      ADD_FAILURE() << "missed";
      continue;
    }
    EXPECT_EQ(hit.collider.get(), nearest);
    // The name and distance come from the table, so an error shared by the tree and the plain loop
    // would still be caught.
    EXPECT_EQ(hit.object->name(), c.expect);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  }
}

TEST_F(PhysicsTest, ObjectsDroppedWithoutCallbacksLeaveNothingBehind) {
  box("gone", {0, 0, 5});
  // The same engine is used again afterwards: the old box must not be hit, and a new one must be
  // found as if nothing had been there.
  engine.discard();
  RayHit hit;
  EXPECT_FALSE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
  box("new", {0, 0, 8});
  ASSERT_TRUE(Physics::cast_ray({{0, 0, 0}, {0, 0, 1}}, 100, hit));
  EXPECT_EQ(hit.object->name(), "new");
}

TEST_F(PhysicsTest, MeshColliderWithoutAMeshIsNeverHit) {
  // Neither a custom mesh nor a mesh component is there to give a shape, and the ray passes
  // straight through the object's position.
  engine.world().create_object("m").add_component<MeshCollider>();
  RayHit hit;
  EXPECT_FALSE(Physics::cast_ray({{0, 0, -5}, {0, 0, 1}}, 100, hit));
}

TEST_F(PhysicsTest, BodiesFallUnlessKinematicOrWithoutGravity) {
  auto body = [&](const char* name, bool kinematic, bool gravity) -> RigidBody& {
    auto& r = engine.world().create_object(name).add_component<RigidBody>();
    r.kinematic = kinematic;
    r.affected_by_gravity = gravity;
    return r;
  };
  RigidBody& falling = body("falling", false, true);
  RigidBody& kinematic = body("kinematic", true, true);
  RigidBody& drifting = body("drifting", false, false);
  drifting.velocity = {1, 0, 0};
  // Given in radians per second, while euler() below reads degrees.
  drifting.angular_velocity = {0, glm::radians(90.0f), 0};
  // Together the frames make one second. Each step of 0.02 s adds 9.81 * 0.02 to the falling
  // speed, which ends at 9.81. Since the speed is updated before the position, the drop is about
  // 5.003 and not the 4.905 of exact motion.
  engine.run_frames(60);  // 50 fixed steps
  EXPECT_NEAR(falling.velocity.y, -9.81f, 1e-3f);
  // Semi-implicit Euler: sum of g·dt·k·dt for k = 1..50.
  EXPECT_NEAR(falling.transform().position().y, -9.81f * 0.02f * 0.02f * 1275, 1e-3f);
  EXPECT_EQ(kinematic.transform().position(), glm::vec3(0));
  EXPECT_NEAR(drifting.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(drifting.transform().euler().y, 90.0f, 1e-2f);
}

// A trigger zone reaching from -1 to 1 on each axis and a unit box that starts well clear of it at
// x = 10. The mover's body is kinematic, so it stays wherever move_to puts it, and both sides
// record what they hear.
class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    BoxCollider& zone = box("zone", {0, 0, 0}, {2, 2, 2});
    zone.is_trigger = true;
    zone_contacts = &zone.object().add_component<Contacts>();
    BoxCollider& mover = box("mover", {10, 0, 0});
    mover.object().add_component<RigidBody>().kinematic = true;
    mover_contacts = &mover.object().add_component<Contacts>();
    mover_transform = &mover.transform();
  }
  // Three frames make 0.05 s, so at least two fixed steps of 0.02 s run with the mover in its new
  // place before anything is checked.
  void move_to(glm::vec3 p) {
    mover_transform->set_position(p);
    engine.run_frames(3);
  }
  Contacts* zone_contacts;
  Contacts* mover_contacts;
  Transform* mover_transform;
};

TEST_F(TriggerTest, EntersOncePerContactAndAgainAfterLeaving) {
  using V = std::vector<std::string>;
  move_to({10, 0, 0});
  EXPECT_TRUE(zone_contacts->heard.empty());
  // The mover's left side is at 1.2 - 0.5 = 0.7, inside the zone. The next move goes deeper
  // without leaving, so it must not be heard as a second entry.
  move_to({1.2f, 0, 0});
  move_to({0.5f, 0, 0});
  EXPECT_EQ(zone_contacts->heard, (V{"enter mover"}));
  EXPECT_EQ(mover_contacts->heard, (V{"enter zone"}));
  // Leaving ends the contact, which is what allows the next entry to be reported.
  move_to({10, 0, 0});
  move_to({0, 0, 0});
  EXPECT_EQ(zone_contacts->heard, (V{"enter mover", "enter mover"}));
  EXPECT_EQ(mover_contacts->heard, (V{"enter zone", "enter zone"}));
}

// A body creeping towards the zone in steps far smaller than its room in the tree touches it at
// the step its box meets the zone's, not before and not later.
TEST_F(TriggerTest, CreepingBodyEntersAtTheStepItsBoxMeetsTheZone) {
  // The zone reaches x = 1 and the mover's half width is 0.5: they meet at x = 1.5, exactly.
  constexpr float kStep = 1.0f / 64;
  // Still boxes around, so that the tree is worth keeping as the mover wears it a little.
  for (int i = 0; i < 30; ++i)
    box("still" + std::to_string(i),
        {static_cast<float>(i % 6) * 3 - 8, 6, static_cast<float>(i / 6) * 3});
  // Six steps short of contact. A step of 1/64 is exact in binary, so each position is too, and no
  // rounding blurs the step at which the sides meet.
  move_to({1.5f + 6 * kStep, 0, 0});
  for (int step = 5; step >= 0; --step) {
    move_to({1.5f + static_cast<float>(step) * kStep, 0, 0});
    // At step 0 the two sides are flush, without overlap, and that already counts as touching.
    EXPECT_EQ(zone_contacts->heard.size(), step == 0 ? 1u : 0u) << "step " << step;
  }
}

TEST_F(TriggerTest, DisabledComponentsHearContactsButDisabledCollidersMakeNone) {
  // Switches off only the listener; its object's collider still takes part, so the message arrives
  // all the same.
  zone_contacts->set_enabled(false);
  move_to({0, 0, 0});
  EXPECT_EQ(zone_contacts->heard.size(), 1u);
  // The mover has to leave first: without that, a count that stays at 1 would prove nothing about
  // the disabled collider.
  move_to({10, 0, 0});
  mover_transform->object().component<BoxCollider>()->set_enabled(false);
  move_to({0, 0, 0});
  EXPECT_EQ(zone_contacts->heard.size(), 1u);
}

TEST_F(TriggerTest, NeedsARigidBodyOnOneSide) {
  // Removes the body alone. Both colliders and the trigger stay, so the missing body is the only
  // reason for the silence.
  engine.world().destroy(*mover_transform->object().component<RigidBody>());
  move_to({0, 0, 0});
  EXPECT_TRUE(zone_contacts->heard.empty());
}

TEST_F(TriggerTest, RotatedBoxesWhoseBoundsOverlapButNotTheBoxesDoNotTouch) {
  // A diamond off the zone's corner: the bounds overlap while a face of the diamond separates.
  mover_transform->set_local_euler({0, 45, 0});
  // The diamond's bounds start at 1.5 - 0.707 = 0.793, inside the zone's 1. But the zone's corner
  // is 0.5 * 1.414 = 0.707 from the diamond's centre along the diagonal, and its face only 0.5.
  move_to({1.5f, 0, 1.5f});
  EXPECT_TRUE(zone_contacts->heard.empty());
  // The corner is now 0.3 * 1.414 = 0.424 from the centre, less than 0.5, so it pokes through the
  // face.
  move_to({1.3f, 0, 1.3f});
  EXPECT_EQ(zone_contacts->heard.size(), 1u);
}

// The main camera stands at the origin looking along +z, so a press at centre meets target, while
// other stands 3 units to the side as a witness that nobody else is told.
class PointerTest : public PhysicsTest {
 protected:
  PointerTest() {
    SceneObject& cam = engine.world().create_object("camera");
    cam.add_component<Camera>().is_main = true;
    target = &box("target", {0, 0, 5}).object().add_component<Contacts>();
    other = &box("other", {3, 0, 5}).object().add_component<Contacts>();
    input = engine.module<InputState>();
  }
  // All events of one call fall into the same frame; to spread a press and its release over two
  // frames, call it twice.
  void frame_with(std::vector<InputEvent> events) {
    for (auto& e : events) input->push(e);
    engine.frame(Engine::kHeadlessFrame);
  }
  const glm::vec2 centre{640, 360};
  Contacts* target;
  Contacts* other;
  InputState* input;
};

TEST_F(PointerTest, ReleaseElsewhereStillReachesThePressedObject) {
  using V = std::vector<std::string>;
  frame_with({InputEvent::down(0, centre)});
  EXPECT_EQ(target->heard, (V{"down"}));
  // The pointer is off the target before it is released, so the release has to go to the object
  // remembered from the press and not to what lies under the pointer.
  frame_with({InputEvent::move(0, {1200, 700})});
  frame_with({InputEvent::up(0, {1200, 700})});
  EXPECT_EQ(target->heard, (V{"down", "up"}));
  EXPECT_TRUE(other->heard.empty());
}

TEST_F(PointerTest, TapWithinOneFrameGivesDownThenUp) {
  using V = std::vector<std::string>;
  // The release is held back for a frame, so that a listener sees the pressed state for at least
  // one frame; the empty frame below then delivers it.
  frame_with({InputEvent::down(0, centre), InputEvent::up(0, centre)});
  EXPECT_EQ(target->heard, (V{"down"}));
  frame_with({});
  EXPECT_EQ(target->heard, (V{"down", "up"}));
}

TEST_F(PointerTest, PressTakenByTheInterfaceNeverReachesTheCollider) {
  // Claims every press by returning true, and counts releases to show that the router which took a
  // press also gets its end.
  struct Blocker : PointerRouter {
    bool pointer_down(int, glm::vec2) override { return true; }
    void pointer_move(int, glm::vec2, glm::vec2) override {}
    void pointer_up(int, glm::vec2) override { ++ups; }
    bool is_over_interface(glm::vec2) const override { return true; }
    int ups = 0;
  } blocker;
  Input::set_router(&blocker);
  frame_with({InputEvent::down(0, centre)});
  frame_with({InputEvent::up(0, centre)});
  EXPECT_TRUE(target->heard.empty());
  EXPECT_EQ(blocker.ups, 1);
  // The router lives on this test's stack and has to be unset before it goes. The checks above are
  // EXPECTs, which do not return early, so this line is reached even when one fails.
  Input::set_router(nullptr);
}

TEST_F(PointerTest, PressOnNothingOrWithoutMainCameraHitsNothing) {
  frame_with({InputEvent::down(0, {10, 10})});
  frame_with({InputEvent::up(0, {10, 10})});
  // From here on the press is at the centre, where the target would be hit, so only the lack of a
  // main camera can keep it silent.
  engine.world().find("camera")->component<Camera>()->is_main = false;
  frame_with({InputEvent::down(0, centre)});
  frame_with({InputEvent::up(0, centre)});
  EXPECT_TRUE(target->heard.empty());
  EXPECT_TRUE(other->heard.empty());
}

}  // namespace
}  // namespace vx
