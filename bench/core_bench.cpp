/*
 * Measures what components and routines cost the engine per frame: on_frame calls, routines
 * resumed each frame, and routines waiting on seconds. Each benchmark fills a world, runs two
 * untimed frames, notes the allocation count, times its loop and then reports items processed and
 * allocations per iteration.
 */
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/scene/engine.h"

namespace {

class Spinner : public vx::Component {
  VX_CLASS(Spinner, vx::Component)

 public:
  float angle = 0;
  void on_frame() override { angle += 1.0f; }
};
VX_DEFINE_CLASS(Spinner)
void Spinner::describe(vx::ClassBuilder<Spinner>&) {}

// Has no on_frame of its own, so the routines it hosts are the work being measured.
class Host : public vx::Component {
  VX_CLASS(Host, vx::Component)
};
VX_DEFINE_CLASS(Host)
void Host::describe(vx::ClassBuilder<Host>&) {}

// Take before right ahead of the timed loop: the count covers the whole process, so setup done
// after it would be charged to the loop. kAvgIterations divides the difference by the iterations,
// so 5000 allocations over 1000 iterations show as 5.
void report_allocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(vx::bench::allocations() - before), benchmark::Counter::kAvgIterations);
}

// A whole frame with N objects whose component has on_frame: time per on_frame call.
void BM_FrameWithOnFrame(benchmark::State& state) {
  vx::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine.world().create_object("o").add_component<Spinner>();
  // Lets first-frame work and its allocations happen before the count is taken.
  engine.run_frames(2);
  const std::size_t before = vx::bench::allocations();
  for (auto _ : state) engine.frame(vx::Engine::kHeadlessFrame);
  state.SetItemsProcessed(state.iterations() * n);
  report_allocations(state, before);
}
BENCHMARK(BM_FrameWithOnFrame)->Arg(1000);

// ticks is held by reference across suspensions, so it must outlive the last resumption.
vx::Routine every_frame(int& ticks) {
  for (;;) {
    ++ticks;
    co_await vx::next_frame();
  }
}

vx::Routine every_seconds(int& ticks, double s) {
  for (;;) {
    ++ticks;
    co_await vx::seconds(s);
  }
}

// N routines resumed every frame: time per resumption.
void BM_RoutineResumption(benchmark::State& state) {
  vx::Engine engine;
  auto& host = engine.world().create_object("h").add_component<Host>();
  int ticks = 0;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) host.start_routine(every_frame(ticks));
  engine.run_frames(2);
  const std::size_t before = vx::bench::allocations();
  // Drives just the frame waits and the clock, which keeps the rest of a frame out of the figure.
  // The comma makes both calls the loop's body.
  for (auto _ : state) engine.routines().resume_frame_waits(), engine.clock().begin_frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
  report_allocations(state, before);
}
BENCHMARK(BM_RoutineResumption)->Arg(1000);

// N routines waiting on seconds, resuming in turn: a whole frame.
void BM_FrameWithRoutinesOnSeconds(benchmark::State& state) {
  vx::Engine engine;
  auto& host = engine.world().create_object("h").add_component<Host>();
  int ticks = 0;
  const int n = static_cast<int>(state.range(0));
  // Spreads the waits from 0.25 s (i = 0) to 0.25 + 59/60, about 1.23 s (i = 59), so that the
  // routines don't all fall due in one frame.
  for (int i = 0; i < n; ++i) host.start_routine(every_seconds(ticks, 0.25 + (i % 60) / 60.0));
  engine.run_frames(2);
  const std::size_t before = vx::bench::allocations();
  for (auto _ : state) engine.frame(vx::Engine::kHeadlessFrame);
  // Counts all n routines for each frame, waiting or resumed, so this rate is not one of
  // resumptions.
  state.SetItemsProcessed(state.iterations() * n);
  report_allocations(state, before);
}
BENCHMARK(BM_FrameWithRoutinesOnSeconds)->Arg(1000);

}  // namespace
