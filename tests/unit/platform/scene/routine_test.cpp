/*
 * Drives coroutine routines and delayed calls through whole engine frames, checking when they
 * resume and what ends them. A component starts a routine with start_routine, which runs it at
 * once up to its first wait; later frames advance the clock and resume it when that wait is over.
 * The routines report through references to counters or logs owned by the test, so those must
 * outlive the last resume. Faults and events are kept outside the engine, so tests that read them
 * clear them first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "probe.h"

namespace vx::test {
namespace {

// Records the frame at which each step of a routine ran.
struct Steps {
  std::vector<std::uint64_t> frames;
  void mark() { frames.push_back(Engine::current().clock().frame()); }
};

// Marks before and after the wait, so frames holds the start frame and then the resume frame. The
// awaiter is taken by value because the coroutine still needs it after this call has returned.
Routine after(Steps& s, detail::WaitAwaiter wait) {
  s.mark();
  co_await wait;
  s.mark();
}

struct WaitCase {
  const char* name;
  detail::WaitAwaiter wait;
  float time_scale;
  std::uint64_t resume_frame;  // started after frame 1
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeAtTheExpectedFrame) {
  const WaitCase& c = GetParam();
  Engine engine;
  auto& host = engine.world().create_object("host").add_component<Counter>();
  engine.clock().set_time_scale(c.time_scale);
  Steps steps;
  // One frame runs before the start, so the first mark falls on frame 1 and a wait of 30 frames
  // resumes on frame 31.
  engine.frame(Engine::kHeadlessFrame);
  host.start_routine(after(steps, c.wait));
  ASSERT_EQ(steps.frames.size(), 1u) << "starting runs up to the first wait at once";
  // The cap of 200 frames ends the loop if a wait never resumes; the longest wait in the table
  // takes 60 frames.
  for (int i = 0; i < 200 && steps.frames.size() < 2; ++i) engine.frame(Engine::kHeadlessFrame);
  ASSERT_EQ(steps.frames.size(), 2u);
  EXPECT_EQ(steps.frames[1], c.resume_frame);
}

// At 60 frames per second: 0.5 s of game time at scale 0.5 is 60 frames, at scale 2 it is 15.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(WaitCase{"GameHalfSecondScale1", seconds(0.5), 1.0f, 31},
                      WaitCase{"GameHalfSecondScaleHalf", seconds(0.5), 0.5f, 61},
                      WaitCase{"GameHalfSecondScale2", seconds(0.5), 2.0f, 16},
                      WaitCase{"RealSecondIgnoresScale", real_seconds(1), 0.25f, 61},
                      WaitCase{"GameZeroWaitsOneFrame", seconds(0), 1.0f, 2},
                      WaitCase{"NextFrame", next_frame(), 1.0f, 2},
                      WaitCase{"EndOfFrame", end_of_frame(), 1.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, TimeScaleZeroHoldsGameWaitsButNotRealOnes) {
  Engine engine;
  auto& host = engine.world().create_object("host").add_component<Counter>();
  Steps game, real;
  host.start_routine(after(game, seconds(0.1)));
  host.start_routine(after(real, real_seconds(0.1)));
  engine.clock().set_time_scale(0);
  // At 1/60 s a frame, 0.1 s of real time is over after about 6 of these 30 frames, while game
  // time stands still.
  engine.run_frames(30);
  EXPECT_EQ(game.frames.size(), 1u);
  EXPECT_EQ(real.frames.size(), 2u);
}

Routine forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await next_frame();
  }
}

TEST(Routine, EndsWhenItsObjectIsDeactivatedOrItsComponentDestroyed) {
  Engine engine;
  World& w = engine.world();
  SceneObject& a = w.create_object("a");
  SceneObject& b = w.create_object("b");
  auto& ha = a.add_component<Counter>();
  auto& hb = b.add_component<Counter>();
  int ta = 0, tb = 0;
  ha.start_routine(forever(ta));
  hb.start_routine(forever(tb));
  engine.run_frames(3);
  // One tick comes from the start itself and one from each of the 3 frames.
  EXPECT_EQ(ta, 4);
  a.set_active(false);
  w.destroy(hb);
  engine.run_frames(3);
  EXPECT_EQ(ta, 4) << "deactivation stops the routine";
  EXPECT_EQ(tb, 5) << "destroy takes effect at the end of the frame";
  a.set_active(true);
  engine.run_frames(3);
  EXPECT_EQ(ta, 4) << "a stopped routine does not come back";
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST(Routine, DisablingTheComponentDoesNotStopIt) {
  Engine engine;
  auto& h = engine.world().create_object("a").add_component<Counter>();
  int t = 0;
  h.start_routine(forever(t));
  h.set_enabled(false);
  engine.run_frames(2);
  EXPECT_EQ(t, 3);
}

Routine child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await seconds(0.1);
  log.push_back("child end");
}

Routine parent(Component& host, std::vector<std::string>& log) {
  log.push_back("parent start");
  // start_routine runs the child to its first wait before co_await suspends the parent, so both
  // start entries are logged before a frame has run. The parent resumes only once the child has
  // finished.
  co_await host.start_routine(child(log));
  log.push_back("parent after child");
}

TEST(Routine, CanStartAndAwaitAnother) {
  Engine engine;
  auto& h = engine.world().create_object("a").add_component<Counter>();
  std::vector<std::string> log;
  h.start_routine(parent(h, log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  engine.run_frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                           "parent after child"}));
}

Routine stops_itself(SceneObject& self, int& after) {
  co_await next_frame();
  self.set_active(false);  // ends this very routine while it runs
  ++after;
  co_await next_frame();
  ++after;
}

Routine throws_fault(Ref<Probe> missing, int& reached) {
  reached = 1;
  co_await next_frame();
  // The Ref is null, so this dereference throws a Fault: reached stays at 1, and the fault is
  // recorded under the class name of the component that started the routine.
  missing->Ping();
  reached = 2;
}

TEST(Routine, StoppingItselfAndFaultingAreSafe) {
  Engine engine;
  clear_faults();
  SceneObject& o = engine.world().create_object("a");
  auto& h = o.add_component<Counter>();
  int after = 0, reached = 0;
  h.start_routine(stops_itself(o, after));
  engine.world().create_object("b").add_component<Counter>().start_routine(
      throws_fault(Ref<Probe>(), reached));
  engine.run_frames(4);
  EXPECT_EQ(after, 1) << "the routine runs on to its next wait, then ends";
  EXPECT_EQ(reached, 1);
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(faults()[0].where, "Counter routine");
  EXPECT_EQ(engine.routines().count(), 0u);
  clear_faults();
}

TEST(Routine, AnOperationReturningARoutineReturnsItUnstarted) {
  Engine engine;
  std::vector<std::string> log;
  // Calling child only creates the coroutine; its body does not run until start_routine takes the
  // Routine over by move.
  Routine r = child(log);
  EXPECT_TRUE(log.empty());
  auto& h = engine.world().create_object("a").add_component<Counter>();
  h.start_routine(std::move(r));
  EXPECT_EQ(log.size(), 1u);
}

TEST(DelayedCall, RunsByNameAfterGameSecondsAndEndsWithTheComponent) {
  Engine engine;
  events().clear();
  World& w = engine.world();
  auto& a = w.create_object("a").add_component<Probe>();
  auto& b = w.create_object("b").add_component<Probe>();
  a.label = "a";
  b.label = "b";
  engine.frame(Engine::kHeadlessFrame);
  events().clear();
  a.call_later("Ping", 0.5f);
  b.call_later("Ping", 0.5f);
  a.call_later("NoSuchOperation", 0.1f);
  EXPECT_TRUE(a.call_pending("Ping"));
  // b goes at the end of the next frame, well before its call falls due on the 15th, so the call
  // is dropped with it.
  w.destroy(b);
  // Set after the calls were queued, yet it counts: the delay follows game time as it passes, so
  // 0.5 s at 2/60 s a frame takes 15 frames, not 30.
  engine.clock().set_time_scale(2);
  // The unknown operation name falls due within these 14 frames and must not keep the later Ping
  // from running.
  engine.run_frames(14);
  auto pings = [] { return std::count(events().begin(), events().end(), "a.Ping"); };
  EXPECT_EQ(pings(), 0);
  engine.run_frames(1);
  EXPECT_EQ(pings(), 1) << "0.5 s of game time at scale 2 is 15 frames";
  EXPECT_EQ(std::count(events().begin(), events().end(), "b.Ping"), 0);
  EXPECT_FALSE(a.call_pending("Ping"));
}

}  // namespace
}  // namespace vx::test
