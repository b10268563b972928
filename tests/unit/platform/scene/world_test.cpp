/*
 * Drives the scene layer through a headless Engine and its World, and checks the order of
 * callbacks in a frame, handles to destroyed objects, copies of object trees, transforms, lookups
 * and scene unloading. Time moves only when a test calls engine.frame(), so deferred work such as
 * a destroy shows its effect after that call. Ordering is checked through the shared events() log,
 * to which Probe components and the two routines below append. That log and Probe::next_label
 * outlive a single test, so tests that compare the log clear it first, and the label is set back
 * to "p" after use.
 */
#include <random>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "probe.h"

namespace vx::test {
namespace {

// Every component has to lie within eps on its own; it is an absolute tolerance, not a distance or
// a relative error.
bool near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

// Logs on both sides of the await, so the test can see the first half run inside the update that
// starts it and the second half run after the late update.
Routine record_then_end_of_frame() {
  events().push_back("routine.frame");
  co_await end_of_frame();
  events().push_back("routine.endOfFrame");
}

// Logs nothing before it suspends, so its one entry marks the moment of resumption.
Routine wait_one_frame() {
  co_await next_frame();
  events().push_back("routine.resumed");
}

TEST(FrameOrder, UpdateRoutinesDelayedCallsLateUpdateEndOfFrameDestroy) {
  Engine engine;
  events().clear();
  World& w = engine.world();
  auto& p = w.create_object("o").add_component<Probe>();
  // Runs before on_update is set; whatever this first frame logs is dropped by the clear below,
  // leaving one plain frame to compare.
  engine.frame(Engine::kHeadlessFrame);
  p.start_routine(wait_one_frame());
  // A delay of 0 still waits for the next frame: a call made at once would be logged before the
  // clear and be absent from the expected list.
  p.call_later("Ping", 0);
  int n = 0;
  p.on_update = [&](Probe& self) {
    // The counter lets only the first update start a routine, so later updates would add no second
    // pair of entries.
    if (n++ == 0) self.start_routine(record_then_end_of_frame());
  };
  events().clear();
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"p.on_frame", "routine.frame", "routine.resumed", "p.Ping",
                                      "p.on_late_frame", "routine.endOfFrame"}));
}

TEST(Handles, ReadNullOnceTheTargetIsDestroyedAndNeverMatchANewObject) {
  Engine engine;
  World& w = engine.world();
  SceneObject& a = w.create_object("a");
  auto& p = a.add_component<Probe>();
  Ref<SceneObject> obj(&a);
  Ref<Probe> comp(&p);
  // Destroying the object must also end the handle to its component, which is never destroyed by
  // name here.
  w.destroy(a);
  EXPECT_TRUE(obj) << "destroy takes effect at the end of the frame";
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_TRUE(obj == nullptr);
  SceneObject& b = w.create_object("b");  // may reuse the slot
  EXPECT_FALSE(obj);
  EXPECT_NE(obj.get(), &b);
  // Going through a dead handle throws instead of handing out a stale pointer.
  EXPECT_THROW(obj->name(), Fault);
}

// The copied tree is device with the child part. References to anything in that tree must point at
// the counterpart in the copy, while a reference to something outside stays as it is.
TEST(Template, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  Engine engine;
  World& w = engine.world();
  SceneObject& outside = w.create_object("outside");
  SceneObject& root = w.create_object("device");
  SceneObject& part = w.create_object("part");
  part.transform().set_parent(&root.transform());
  part.transform().set_local_position({1, 2, 3});
  part.set_tag("parts");
  auto& rp = root.add_component<Probe>();
  auto& pp = part.add_component<Probe>();
  rp.target = &part;
  rp.peer = &pp;
  // One list mixes the three kinds of reference: a child, an outsider and the copied root itself.
  // In the copy they must read copied_part, outside and copy, in the same order.
  rp.items = {&part, &outside, &root};
  rp.count = 7;
  pp.target = &outside;
  pp.set_enabled(false);

  SceneObject& copy = w.copy(root);
  // Asserted rather than expected, because child(0) is dereferenced on the next line.
  ASSERT_EQ(copy.transform().child_count(), 1u);
  SceneObject& copied_part = copy.transform().child(0)->object();
  auto* cp = copy.component<Probe>();
  auto* cpp = copied_part.component<Probe>();
  ASSERT_TRUE(cp && cpp);
  EXPECT_EQ(copy.name(), "device");
  EXPECT_EQ(copied_part.name(), "part");
  EXPECT_EQ(copied_part.tag(), "parts");
  EXPECT_TRUE(near(copied_part.transform().local_position(), {1, 2, 3}));
  EXPECT_EQ(cp->target.get(), &copied_part);
  EXPECT_EQ(cp->peer.get(), cpp);
  ASSERT_EQ(cp->items.size(), 3u);
  EXPECT_EQ(cp->items[0].get(), &copied_part);
  EXPECT_EQ(cp->items[1].get(), &outside);
  EXPECT_EQ(cp->items[2].get(), &copy);
  EXPECT_EQ(cp->count, 7);
  EXPECT_EQ(cpp->target.get(), &outside);
  EXPECT_FALSE(cpp->enabled());
  EXPECT_EQ(rp.target.get(), &part) << "the original is untouched";
}

TEST(Transform, WorldPoseThroughParentsAndReparentingKeepsIt) {
  Engine engine;
  World& w = engine.world();
  SceneObject& parent = w.create_object("parent");
  SceneObject& child = w.create_object("child");
  parent.transform().set_position({10, 0, 0});
  parent.transform().set_euler({0, 90, 0});
  parent.transform().set_local_scale({2, 2, 2});
  child.transform().set_position({10, 0, 5});
  // By default set_parent keeps the world pose and works out the local one: the offset (0,0,5)
  // becomes (-5,0,0) in the parent's turned axes, then is halved by its scale of 2.
  child.transform().set_parent(&parent.transform());
  EXPECT_TRUE(near(child.transform().position(), {10, 0, 5}));
  // Yaw 90 turns +z towards +x, so (0,0,5) from the parent lies 2.5 units along the parent's -x.
  EXPECT_TRUE(near(child.transform().local_position(), {-2.5f, 0, 0}));
  EXPECT_TRUE(near(parent.transform().forward(), {1, 0, 0}));
  // Passing false keeps the local numbers instead, so with no parent left (-2.5,0,0) becomes the
  // world position.
  child.transform().set_parent(nullptr, false);
  EXPECT_TRUE(near(child.transform().position(), {-2.5f, 0, 0}));
}

// A watcher hears of every change of a followed transform's world pose, once until it takes the
// mark, and learns whether rotation or scale changed too. A move alone updates the world matrix
// to the bit of a whole recomputation.
TEST(Transform, FollowedTransformsAreListedOnceAMoveAndAMoveAloneStaysExact) {
  Engine engine;
  World& w = engine.world();
  Transform& parent = w.create_object("parent").transform();
  Transform& child = w.create_object("child").transform();
  Transform& leaf = w.create_object("leaf").transform();
  child.set_parent(&parent);
  leaf.set_parent(&child);
  parent.set_local_euler({10, 20, 30});
  child.set_local_scale({1, 2, 3});
  leaf.set_local_euler({0, 45, 0});
  MoveList list;
  // The number is the id that list.moved receives when this transform's world pose changes.
  child.follow(list, 1);
  leaf.follow(list, 2);
  // Compares the ids in order, then takes both marks, even of a transform that was not listed, so
  // each step starts with both able to be listed again. Taking a mark does not remove the id,
  // hence the clear.
  auto take = [&](std::vector<std::uint32_t> listed, bool child_linear, bool leaf_linear) {
    EXPECT_EQ(list.moved, listed);
    EXPECT_EQ(child.take_move_mark().linear, child_linear);
    EXPECT_EQ(leaf.take_move_mark().linear, leaf_linear);
    list.moved.clear();
  };

  // Three moves reach child and leaf before any mark is taken, yet each is listed once. The parent
  // is not followed and so has no id of its own here.
  parent.set_local_position({1, 2, 3});
  parent.set_local_position({4, 5, 6});
  child.set_local_position({7, 8, 9});
  take({1, 2}, false, false);
  EXPECT_TRUE(list.moved.empty());
  leaf.set_local_position({0, 1, 0});
  take({2}, false, false);
  parent.set_local_euler({0, 90, 0});
  take({1, 2}, true, true);
  // The scale change reaches leaf through its parent; the plain move of leaf that comes next must
  // not wipe the linear flag already waiting in its mark.
  child.set_local_scale({2, 2, 2});
  leaf.set_local_position({1, 1, 1});
  take({1, 2}, true, true);
  // Leaf is listed as linear although the default keeps its world pose; child is not below it and
  // stays unlisted.
  leaf.set_parent(&parent);
  take({2}, false, true);

  // The same local poses computed from scratch, against matrices kept up by moves alone.
  Transform& fresh_parent = w.create_object("fresh parent").transform();
  Transform& fresh_leaf = w.create_object("fresh leaf").transform();
  fresh_leaf.set_parent(&fresh_parent, false);
  // A fixed seed makes a failing step come back on the next run.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
  auto random_point = [&] { return glm::vec3(coordinate(rng), coordinate(rng), coordinate(rng)); };
  for (int step = 0; step < 200; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    parent.set_local_position(random_point());
    leaf.set_local_position(random_point());
    fresh_parent.set_local_rotation(parent.local_rotation());
    fresh_parent.set_local_scale(parent.local_scale());
    fresh_parent.set_local_position(parent.local_position());
    // Reparenting rewrote leaf's local rotation and scale to keep its pose, so they are copied
    // from it rather than repeated as constants.
    fresh_leaf.set_local_rotation(leaf.local_rotation());
    fresh_leaf.set_local_scale(leaf.local_scale());
    fresh_leaf.set_local_position(leaf.local_position());
    // Compared with ==, not near(): a tolerance would hide drift that builds up over the 200
    // moves.
    ASSERT_EQ(leaf.local_to_world(), fresh_leaf.local_to_world());
    ASSERT_EQ(parent.local_to_world(), fresh_parent.local_to_world());
  }

  // Child's mark is taken so that it can be listed again; leaf stays under parent but is no longer
  // followed, so only id 1 may appear.
  child.take_move_mark();
  leaf.unfollow();
  list.moved.clear();
  parent.set_local_position({0, 0, 0});
  EXPECT_EQ(list.moved, std::vector<std::uint32_t>{1}) << "only the one still followed";

  // A root whose mark is taken before anything read its world matrix: every later change lists
  // it again, whichever way it comes, and the matrix is the one worked out from scratch.
  Transform& root = w.create_object("root").transform();
  Transform& root_child = w.create_object("root's child").transform();
  root.follow(list, 3);
  list.moved.clear();
  // Never reads local_to_world(), so the mark itself has to carry the new position.
  auto moved_then_taken = [&](const glm::vec3& to) {
    root.set_local_position(to);
    EXPECT_EQ(root.take_move_mark().position, to);
    list.moved.clear();
  };
  moved_then_taken({1, 2, 3});
  moved_then_taken({4, 5, 6});
  EXPECT_TRUE(list.moved.empty());
  root.set_local_euler({0, 30, 0});
  EXPECT_EQ(list.moved, std::vector<std::uint32_t>{3});
  EXPECT_TRUE(root.take_move_mark().linear);
  list.moved.clear();
  moved_then_taken({7, 8, 9});
  // Gaining a child leaves the root's own pose alone, so nothing is listed.
  root_child.set_parent(&root, false);
  EXPECT_EQ(list.moved, std::vector<std::uint32_t>{});
  moved_then_taken({1, 1, 1});
  root.set_local_position({2, 2, 2});
  EXPECT_EQ(list.moved, std::vector<std::uint32_t>{3}) << "a root with children, through mark_dirty";
  Transform& fresh_root = w.create_object("fresh root").transform();
  fresh_root.set_local_euler({0, 30, 0});
  fresh_root.set_local_position({2, 2, 2});
  EXPECT_EQ(root.local_to_world(), fresh_root.local_to_world());
}

TEST(Transform, EulerAnglesRoundTripInZXYOrder) {
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(-45, 0, 0), glm::vec3(0, 270, 5),
                      glm::vec3(80, 190, 350)}) {
    // The angles may come back as another triple for the same rotation, so the quaternions are
    // compared. q and -q are the same rotation, hence the absolute value of the dot product.
    glm::vec3 back = euler_from_quat(quat_from_euler(e));
    glm::quat q1 = quat_from_euler(e), q2 = quat_from_euler(back);
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  // -45 comes back as 360 - 45 = 315, since results are kept in [0, 360). The wider tolerance
  // allows for float rounding at angles of that size.
  EXPECT_TRUE(near(euler_from_quat(quat_from_euler({-45, 0, 0})), {315, 0, 0}, 1e-3f));
}

TEST(Transform, SiblingIndexAndCycles) {
  Engine engine;
  World& w = engine.world();
  SceneObject& p = w.create_object("p");
  SceneObject* kids[3];
  for (int i = 0; i < 3; ++i) {
    kids[i] = &w.create_object("k" + std::to_string(i));
    kids[i]->transform().set_parent(&p.transform());
  }
  // The order becomes k2, k0, k1, which puts k0 at index 1.
  kids[2]->transform().set_sibling_index(0);
  EXPECT_EQ(p.transform().child(0), &kids[2]->transform());
  EXPECT_EQ(kids[0]->transform().sibling_index(), 1);
  // An index past the end means the last place: k2, k1, k0.
  kids[0]->transform().set_sibling_index(99);
  EXPECT_EQ(kids[0]->transform().sibling_index(), 2);
  p.transform().set_parent(&kids[1]->transform());  // refused: would be a cycle
  EXPECT_EQ(p.transform().parent(), nullptr);
}

TEST(Find, ByTagAndNameSkipInactiveAndTemplates) {
  Engine engine;
  World& w = engine.world();
  // Created first, so a lookup that took the first match without checking for activity would
  // return this one.
  SceneObject& hidden = w.create_object("tablet");
  hidden.set_tag("Tablet");
  hidden.set_active(false);
  SceneObject& shown = w.create_object("tablet");
  shown.set_tag("Tablet");
  SceneObject& tmpl = w.create_object("tablet", kTemplateScene);
  tmpl.set_tag("Tablet");
  EXPECT_EQ(w.find_by_tag("Tablet"), &shown);
  EXPECT_EQ(w.find("tablet"), &shown);
  EXPECT_EQ(w.find_all_by_tag("Tablet").size(), 1u);
  EXPECT_EQ(w.find_by_tag("tablet"), nullptr) << "tags are case-sensitive";
}

TEST(Scenes, UnloadDestroysAllButObjectsKeptAcrossLoads) {
  Engine engine;
  events().clear();
  World& w = engine.world();
  SceneId s = w.create_scene("Level", 1);
  // Both objects below are created without naming a scene and so belong to this one.
  w.set_active_scene(s);
  // The label has to be set before add_component for the new Probe to log under it.
  Probe::next_label = "kept";
  SceneObject& kept = w.create_object("ads");
  kept.add_component<Probe>();
  w.keep_across_loads(kept);
  Probe::next_label = "gone";
  w.create_object("thing").add_component<Probe>();
  Probe::next_label = "p";
  events().clear();
  w.unload_scene(s);
  // No frame is run in between: unloading destroys at once, unlike World::destroy, and disables
  // before it destroys. The kept object logs nothing.
  EXPECT_EQ(events(), (std::vector<std::string>{"gone.on_disable", "gone.on_destroy"}));
  EXPECT_EQ(w.object_count(), 1u);
  EXPECT_EQ(kept.scene(), kPersistentScene);
}

}  // namespace
}  // namespace vx::test
