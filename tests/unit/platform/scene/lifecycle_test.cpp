#include <gtest/gtest.h>

#include "probe.h"

namespace vx::test {
namespace {

using Events = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { events().clear(); }
  Probe& probe(GameObject& o, const char* label) {
    World::LoadBatch batch(engine.world());
    auto& p = o.add_component<Probe>();
    p.label = label;
    return p;
  }
  Engine engine;
};

TEST_F(LifecycleTest, SceneLoadWakesInSceneOrderThenStartsBeforeFirstUpdate) {
  World& w = engine.world();
  {
    World::LoadBatch batch(w);
    GameObject& a = w.create_object("a");
    a.add_component<Probe>().label = "a";
    GameObject& b = w.create_object("b");
    b.transform().set_parent(&a.transform());
    b.add_component<Probe>().label = "b";
    GameObject& c = w.create_object("c");
    c.add_component<Probe>().label = "c";
    c.set_active(false);
    EXPECT_TRUE(events().empty()) << "nothing wakes inside a load batch";
  }
  EXPECT_EQ(events(), (Events{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  events().clear();
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(),
            (Events{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  World& w = engine.world();
  GameObject& o = w.create_object("o");
  o.set_active(false);
  auto& p = o.add_component<Probe>();
  EXPECT_TRUE(events().empty());
  o.set_active(true);
  o.set_active(false);
  o.set_active(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start",
                              "p.Update", "p.LateUpdate"}));
  (void)p;
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  World& w = engine.world();
  GameObject& o = w.create_object("o");
  o.set_active(false);
  auto& p = o.add_component<Probe>();
  p.set_enabled(false);
  o.set_active(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"p.Awake"}));
  events().clear();
  p.set_enabled(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCopiedDuringUpdateWakesAtOnceAndStartsNextFrame) {
  World& w = engine.world();
  GameObject& tmpl = w.create_object("tmpl");
  tmpl.set_active(false);
  auto& tp = tmpl.add_component<Probe>();
  tp.label = "copy";
  GameObject& spawner = w.create_object("spawner");
  Probe::next_label = "s";
  auto& s = spawner.add_component<Probe>();
  Probe::next_label = "p";
  bool spawned = false;
  s.on_update = [&](Probe&) {
    if (spawned) return;
    spawned = true;
    GameObject& c = w.instantiate(tmpl);
    c.set_active(true);
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "copy.Awake",
                              "copy.OnEnable", "s.LateUpdate"}));
  events().clear();
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(),
            (Events{"copy.Start", "s.Update", "copy.Update", "s.LateUpdate", "copy.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
  World& w = engine.world();
  GameObject& a = w.create_object("a");
  auto& pa = a.add_component<Probe>();
  pa.label = "a";
  GameObject& b = w.create_object("b");
  auto& pb = b.add_component<Probe>();
  pb.label = "b";
  GameObject& child = w.create_object("child");
  child.transform().set_parent(&b.transform());
  Ref<GameObject> child_ref(&child);
  Ref<Probe> b_ref(&pb);
  engine.frame(1.0 / 60);
  events().clear();
  pa.on_update = [&](Probe&) { w.destroy(b); };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}))
      << "b is updated no more once destroyed, and goes at the end of the frame";
  EXPECT_FALSE(b_ref);
  EXPECT_FALSE(child_ref) << "children go with their parent";
  EXPECT_EQ(w.object_count(), 1u);
}

TEST_F(LifecycleTest, FixedStepsRunFiveTimesInSixFramesAtSixtyFramesPerSecond) {
  World& w = engine.world();
  auto& p = w.create_object("o").add_component<Probe>();
  (void)p;
  Probe::record_fixed = true;
  engine.run_frames(6);
  Probe::record_fixed = false;
  long fixed = std::count(events().begin(), events().end(), "p.FixedUpdate");
  EXPECT_EQ(fixed, 5);
}

TEST_F(LifecycleTest, FaultInACallbackIsReportedAndTheFrameGoesOn) {
  World& w = engine.world();
  clear_faults();
  auto& a = w.create_object("a").add_component<Probe>();
  a.label = "a";
  auto& b = w.create_object("b").add_component<Probe>();
  b.label = "b";
  a.on_update = [](Probe& self) {
    self.count = 1;
    self.peer->Ping();  // peer is null
    self.count = 2;
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(a.count, 1) << "what ran before the fault stays done";
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(faults()[0].where, "Probe.Update");
  EXPECT_NE(std::find(events().begin(), events().end(), "b.Update"), events().end());
  clear_faults();
}

TEST_F(LifecycleTest, ComponentsAddedOrDestroyedDuringUpdateAreSafe) {
  World& w = engine.world();
  GameObject& o = w.create_object("o");
  auto& a = o.add_component<Probe>();
  a.label = "a";
  engine.frame(1.0 / 60);
  events().clear();
  int frames = 0;
  a.on_update = [&](Probe& self) {
    if (++frames > 1) return;
    Probe::next_label = "added";
    o.add_component<Probe>();
    Probe::next_label = "p";
    w.destroy(self);
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(),
            (Events{"a.Update", "added.Awake", "added.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  events().clear();
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"added.Start", "added.Update", "added.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  World& w = engine.world();
  GameObject& parent = w.create_object("parent");
  parent.set_active(false);
  GameObject& o = w.create_object("o");
  auto& p = o.add_component<Probe>();
  (void)p;
  events().clear();
  o.transform().set_parent(&parent.transform());
  EXPECT_FALSE(o.active_in_hierarchy());
  EXPECT_TRUE(o.active_self());
  EXPECT_EQ(events(), (Events{"p.OnDisable"}));
}

}  // namespace
}  // namespace vx::test
