/*
 * Checks when components are woken, started, updated, disabled and destroyed, by comparing the
 * exact order of callbacks. Probe components add "label.callback" entries to one shared list, and
 * the tests read it after changing the world or running a frame. A label must be in place before
 * the callback it should mark, either by adding the component while nothing can wake or through
 * Probe::next_label. The event list, the fault list and the Probe's static settings outlive a
 * test, so they are cleared or put back around their use.
 */
#include <gtest/gtest.h>

#include "probe.h"

namespace vx::test {
namespace {

using Events = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is shared by all tests, so leftovers of the previous one would break the exact
  // comparisons.
  void SetUp() override { events().clear(); }
  Probe& probe(SceneObject& o, const char* label) {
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
    // Waking waits until this object goes out of scope, which leaves time to set labels and
    // parents after the components are added. The block's closing brace is therefore the moment
    // the expected events happen.
    World::LoadBatch batch(w);
    SceneObject& a = w.create_object("a");
    a.add_component<Probe>().label = "a";
    SceneObject& b = w.create_object("b");
    b.transform().set_parent(&a.transform());
    b.add_component<Probe>().label = "b";
    SceneObject& c = w.create_object("c");
    c.add_component<Probe>().label = "c";
    c.set_active(false);
    EXPECT_TRUE(events().empty()) << "nothing wakes inside a load batch";
  }
  // Each object is created and enabled before the next one wakes, and the inactive c does not wake
  // at all.
  EXPECT_EQ(events(), (Events{"a.on_create", "a.on_enable", "b.on_create", "b.on_enable"}));
  events().clear();
  engine.frame(1.0 / 60);
  // Every start comes before the first on_frame, and every on_frame before the first
  // on_late_frame.
  EXPECT_EQ(events(), (Events{"a.on_start", "b.on_start", "a.on_frame", "b.on_frame",
                              "a.on_late_frame", "b.on_late_frame"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  World& w = engine.world();
  SceneObject& o = w.create_object("o");
  o.set_active(false);
  // Adding to an inactive object wakes nothing, and later activation does.
  auto& p = o.add_component<Probe>();
  EXPECT_TRUE(events().empty());
  o.set_active(true);
  o.set_active(false);
  // The second activation only enables again: on_create is not repeated, and on_start waits for
  // the frame.
  o.set_active(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"p.on_create", "p.on_enable", "p.on_disable", "p.on_enable",
                              "p.on_start", "p.on_frame", "p.on_late_frame"}));
  (void)p;
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  World& w = engine.world();
  SceneObject& o = w.create_object("o");
  o.set_active(false);
  auto& p = o.add_component<Probe>();
  // Disabled while its object still sleeps, so the activation creates it without enabling it.
  p.set_enabled(false);
  o.set_active(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"p.on_create"}));
  events().clear();
  p.set_enabled(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"p.on_enable", "p.on_start", "p.on_frame", "p.on_late_frame"}));
}

TEST_F(LifecycleTest, ObjectCopiedDuringUpdateWakesAtOnceAndStartsNextFrame) {
  World& w = engine.world();
  SceneObject& tmpl = w.create_object("tmpl");
  // The template stays inactive, so its own Probe never wakes and adds no events. The copy starts
  // out inactive too, which is why the callback activates it.
  tmpl.set_active(false);
  auto& tp = tmpl.add_component<Probe>();
  tp.label = "copy";
  SceneObject& spawner = w.create_object("spawner");
  // The spawner is active, so its Probe wakes inside add_component. Setting the label afterwards
  // would be too late for on_create.
  Probe::next_label = "s";
  auto& s = spawner.add_component<Probe>();
  Probe::next_label = "p";
  bool spawned = false;
  s.on_update = [&](Probe&) {
    // The callback runs in every frame, but only one copy is wanted.
    if (spawned) return;
    spawned = true;
    SceneObject& c = w.copy(tmpl);
    c.set_active(true);
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"s.on_create", "s.on_enable", "s.on_start", "s.on_frame",
                              "copy.on_create", "copy.on_enable", "s.on_late_frame"}));
  events().clear();
  engine.frame(1.0 / 60);
  // The copy's start comes ahead of the whole update pass, even before the older spawner's
  // on_frame.
  EXPECT_EQ(events(), (Events{"copy.on_start", "s.on_frame", "copy.on_frame", "s.on_late_frame",
                              "copy.on_late_frame"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
  World& w = engine.world();
  SceneObject& a = w.create_object("a");
  auto& pa = a.add_component<Probe>();
  pa.label = "a";
  SceneObject& b = w.create_object("b");
  auto& pb = b.add_component<Probe>();
  pb.label = "b";
  SceneObject& child = w.create_object("child");
  child.transform().set_parent(&b.transform());
  // Refs become false once their target is destroyed, so they can still be tested afterwards, when
  // a plain reference would dangle.
  Ref<SceneObject> child_ref(&child);
  Ref<Probe> b_ref(&pb);
  engine.frame(1.0 / 60);
  // Drops the waking events, some of which carry the default label because the names were set
  // after the components woke.
  events().clear();
  pa.on_update = [&](Probe&) { w.destroy(b); };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"a.on_frame", "a.on_late_frame", "b.on_disable", "b.on_destroy"}))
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
  // Six frames of 1/60 s make 0.1 s, in which five steps of 0.02 s fit. Step events are recorded
  // only while the switch is on, as they would upset the exact lists of other tests.
  engine.run_frames(6);
  Probe::record_fixed = false;
  long fixed = std::count(events().begin(), events().end(), "p.on_physics_step");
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
    // The two assignments show where the callback was cut off: the first must last and the second
    // must never run.
    self.count = 1;
    self.peer->Ping();  // peer is null
    self.count = 2;
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(a.count, 1) << "what ran before the fault stays done";
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(faults()[0].where, "Probe.on_frame");
  // b comes after the faulty a, so its event shows that the pass went on.
  EXPECT_NE(std::find(events().begin(), events().end(), "b.on_frame"), events().end());
  clear_faults();
}

// A pass keeps going past any number of faults, wherever they fall in the list, and reports
// each once.
TEST_F(LifecycleTest, FaultsAnywhereInOnePassAreEachReportedAndThePassGoesOn) {
  const std::vector<std::vector<bool>> cases = {
      {true, true, false}, {false, false, true}, {true, true, true}, {true, false, true}};
  for (const std::vector<bool>& faulty : cases) {
    // A fresh engine for each case, so that Probes of earlier cases cannot add faults or events.
    Engine engine_of_case;
    World& w = engine_of_case.world();
    clear_faults();
    events().clear();
    std::vector<Probe*> probes;
    for (std::size_t i = 0; i < faulty.size(); ++i) {
      auto& p = w.create_object("o").add_component<Probe>();
      p.label = std::to_string(i);
      if (faulty[i]) p.on_update = [](Probe& self) { self.peer->Ping(); };
      probes.push_back(&p);
    }
    engine_of_case.frame(1.0 / 60);
    const auto faults_expected =
        static_cast<std::size_t>(std::count(faulty.begin(), faulty.end(), true));
    // For example, true, false, true must give 2 faults, while all three entries still record
    // their on_frame.
    EXPECT_EQ(faults().size(), faults_expected);
    for (std::size_t i = 0; i < faulty.size(); ++i)
      EXPECT_NE(std::find(events().begin(), events().end(), std::to_string(i) + ".on_frame"),
                events().end())
          << "entry " << i << " was called";
    for (const FaultRecord& f : faults()) EXPECT_EQ(f.where, "Probe.on_frame");
  }
  clear_faults();
}

TEST_F(LifecycleTest, ComponentsAddedOrDestroyedDuringUpdateAreSafe) {
  World& w = engine.world();
  SceneObject& o = w.create_object("o");
  auto& a = o.add_component<Probe>();
  a.label = "a";
  engine.frame(1.0 / 60);
  events().clear();
  int frames = 0;
  a.on_update = [&](Probe& self) {
    // Acts in the first update only.
    if (++frames > 1) return;
    Probe::next_label = "added";
    o.add_component<Probe>();
    Probe::next_label = "p";
    // The component destroys itself while its callback is still running. Removal waits for the end
    // of the frame, but its on_late_frame is already skipped.
    w.destroy(self);
  };
  engine.frame(1.0 / 60);
  EXPECT_EQ(events(), (Events{"a.on_frame", "added.on_create", "added.on_enable", "a.on_disable",
                              "a.on_destroy"}));
  events().clear();
  engine.frame(1.0 / 60);
  // The added component woke at once in the frame before, but starts and updates only from this
  // one.
  EXPECT_EQ(events(), (Events{"added.on_start", "added.on_frame", "added.on_late_frame"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  World& w = engine.world();
  SceneObject& parent = w.create_object("parent");
  parent.set_active(false);
  SceneObject& o = w.create_object("o");
  auto& p = o.add_component<Probe>();
  (void)p;
  events().clear();
  o.transform().set_parent(&parent.transform());
  EXPECT_FALSE(o.active_in_tree());
  // The object's own flag is untouched. Only the state that takes its parents into account has
  // changed, and that is enough to disable the component.
  EXPECT_TRUE(o.active_flag());
  EXPECT_EQ(events(), (Events{"p.on_disable"}));
}

}  // namespace
}  // namespace vx::test
