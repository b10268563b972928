/*
 * Times one update of the tween manager with 1000 position tweens, first on objects without a
 * parent and then on objects with both a parent and a child. Whole engine frames are not run: each
 * iteration begins a clock frame and then updates the tweens, in that order, so that the update
 * works with the new frame's time. One such step is taken before timing.
 */
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"

namespace {

constexpr int kTweens = 1000;

// One frame of the tween manager with kTweens position tweens running (endless yoyos, so none
// finishes during the measurement).
void BM_TweenFrame(benchmark::State& state) {
  vx::Engine engine;
  for (int i = 0; i < kTweens; ++i) {
    vx::SceneObject& o = engine.world().create_object();
    o.transform().set_position({0, static_cast<float>(i), 0});
    // Durations run from 1.0 s (i % 7 = 0) to 2.5 s (i % 7 = 6), so the tweens turn round in
    // different frames. Start and target share the same y, so the motion is in x and z.
    vx::tween::move(o.transform(), {10, static_cast<float>(i), 5}, 1.0f + i % 7 * 0.25f)
        .set_loops(-1, vx::LoopMode::BackAndForth);
  }
  vx::Clock& clock = engine.clock();
  clock.begin_frame(vx::Engine::kHeadlessFrame);
  engine.tweens().update();  // the first frame takes the start values
  // Read after the first update, so that what the tweens allocate on starting is left out.
  const long long before = static_cast<long long>(vx::bench::allocations());
  for (auto _ : state) {
    clock.begin_frame(vx::Engine::kHeadlessFrame);
    engine.tweens().update();
  }
  const long long allocated = static_cast<long long>(vx::bench::allocations()) - before;
  state.SetItemsProcessed(state.iterations() * kTweens);
  // The rate is tweens per second and kInvert turns it into seconds per tween: a frame of 50
  // microseconds shows as 50 nanoseconds.
  state.counters["time_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kTweens),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Already a mean per frame, so it goes in as a plain number without an averaging flag.
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// The same under a parent, so that every set goes through the parent's inverse and dirties a
// child.
void BM_TweenFrameParented(benchmark::State& state) {
  vx::Engine engine;
  vx::SceneObject& root = engine.world().create_object("root");
  // Being off the origin makes world and local positions differ: the world target {10, 0, 5} is
  // {9, -2, 2} under this parent.
  root.transform().set_position({1, 2, 3});
  for (int i = 0; i < kTweens; ++i) {
    vx::SceneObject& o = engine.world().create_object();
    o.transform().set_parent(&root.transform());
    engine.world().create_object().transform().set_parent(&o.transform());
    // All last 1.5 s, so here the tweens turn round together.
    vx::tween::move(o.transform(), {10, static_cast<float>(i), 5}, 1.5f)
        .set_loops(-1, vx::LoopMode::BackAndForth);
  }
  vx::Clock& clock = engine.clock();
  clock.begin_frame(vx::Engine::kHeadlessFrame);
  engine.tweens().update();
  for (auto _ : state) {
    clock.begin_frame(vx::Engine::kHeadlessFrame);
    engine.tweens().update();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["time_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kTweens),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrameParented)->Unit(benchmark::kMicrosecond);

}  // namespace
