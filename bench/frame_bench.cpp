// Whole frames of the engine: a scene built to be run the same way on another engine, and the
// game's workshop, walking and at the repair table. Each benchmark iteration is one frame; every
// figure is the mean time per frame and the heap allocations per frame.
//
// Run them with repetitions interleaved, so that a busy machine spreads its noise over all cases:
//   vx_bench --benchmark_filter='Peer|Workshop' --benchmark_repetitions=7
//            --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// and read the median, min and max rows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/physics/look_ray.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"
#include "workshop_fixture.h"

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 3000;

// The mean over kMeasuredFrames frames is one repetition's figure; min and max across
// repetitions give the range.
void with_range(benchmark::internal::Benchmark* b) {
  b->Iterations(kMeasuredFrames)
      ->Unit(benchmark::kMicrosecond)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
      });
}

void run_frames(benchmark::State& state, vx::Engine& engine) {
  const vx::Physics& physics = *engine.module<vx::Physics>();
  const std::size_t builds = physics.tree_builds();
  const std::size_t before = vx::bench::allocations();
  for (auto _ : state) engine.frame(vx::Engine::kHeadlessFrame);
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(vx::bench::allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["tree_builds"] = static_cast<double>(physics.tree_builds() - builds);
}

// ---- the peer scene ----

class Ticker : public vx::Component {
  VX_CLASS(Ticker, vx::Component)

 public:
  bool moves = false;
  int frames = 0;
  void on_frame() override {
    ++frames;
    if (moves)
      transform().set_local_position(transform().local_position() + glm::vec3(1e-4f, 0, 0));
  }
};
VX_DEFINE_CLASS(Ticker)
void Ticker::describe(vx::ClassBuilder<Ticker>&) {}

// Casts the camera's forward ray at every physics step, as a look ray does.
class Looker : public vx::Component {
  VX_CLASS(Looker, vx::Component)

 public:
  int hits = 0;
  void on_physics_step() override {
    vx::RayHit hit;
    if (vx::Physics::cast_ray(vx::Camera::main_forward_ray(), 3.0f, hit)) ++hits;
  }
};
VX_DEFINE_CLASS(Looker)
void Looker::describe(vx::ClassBuilder<Looker>&) {}

struct PeerScene {
  vx::Engine engine;

  PeerScene(int objects, bool move, int tweens) {
    vx::install_world_services(engine);
    vx::World& world = engine.world();
    for (int i = 0; i < objects; ++i) {
      vx::SceneObject& o = world.create_object("box");
      o.transform().set_position({static_cast<float>(i % 20) * 0.5f - 5.0f,
                                  0.5f + static_cast<float>(i / 20) * 0.3f,
                                  -2.0f - static_cast<float>(i % 7) * 0.4f});
      o.add_component<vx::BoxCollider>().size = glm::vec3(0.2f);
      o.add_component<Ticker>().moves = move;
    }
    for (int i = 0; i < tweens; ++i) {
      vx::SceneObject& o = world.create_object("tweened");
      vx::tween::move(o.transform(), {1, 2, 3}, 1000.0f).set_ease(vx::Ease::Linear);
    }
    vx::SceneObject& target = world.create_object("target");
    target.transform().set_position({0, 1.6f, -1.5f});
    target.add_component<vx::BoxCollider>().size = glm::vec3(0.6f);
    // Our forward is +z: the camera turns round to face the boxes and the target.
    vx::SceneObject& camera = world.create_object("camera");
    camera.transform().set_position({0, 1.6f, 0});
    camera.transform().set_euler({0, 180, 0});
    camera.add_component<vx::Camera>().is_main = true;
    camera.add_component<Looker>();
    engine.run_frames(kWarmUpFrames);
  }
};

void BM_PeerSceneTick(benchmark::State& state) {
  PeerScene scene(static_cast<int>(state.range(0)), false, 0);
  run_frames(state, scene.engine);
}
BENCHMARK(BM_PeerSceneTick)->Arg(300)->Arg(1000)->Arg(10000)->Apply(with_range);

void BM_PeerSceneMove(benchmark::State& state) {
  PeerScene scene(static_cast<int>(state.range(0)), true, 0);
  run_frames(state, scene.engine);
  state.counters["time/object"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerSceneMove)->Arg(300)->Arg(1000)->Arg(10000)->Apply(with_range);

void BM_PeerSceneTweens(benchmark::State& state) {
  PeerScene scene(0, false, static_cast<int>(state.range(0)));
  run_frames(state, scene.engine);
}
BENCHMARK(BM_PeerSceneTweens)->Arg(300)->Arg(1000)->Apply(with_range);

// The move case's work with nothing of the engine around it, the floor the frames are measured
// against: one 64-byte record per object, moved every frame; at every physics step (50 a second
// of 60 frames) its world translation taken and compared with the room its box has.
struct alignas(64) TightRecord {
  glm::vec3 position{0.0f};
  bool dirty = false;
  glm::vec3 world{0.0f};
  glm::vec3 low{-1.0f};
  glm::vec3 high{1.0f};
  int frames = 0;
};
static_assert(sizeof(TightRecord) == 64);

void BM_PeerTightLoop(benchmark::State& state) {
  std::vector<TightRecord> records(static_cast<std::size_t>(state.range(0)));
  std::vector<std::uint32_t> moved;
  moved.reserve(records.size());
  double game_time = 0, next_step = 0.02;
  std::size_t outside = 0;
  for (auto _ : state) {
    for (std::uint32_t i = 0; i < records.size(); ++i) {
      TightRecord& r = records[i];
      ++r.frames;
      r.position.x += 1e-4f;
      if (!r.dirty) {
        r.dirty = true;
        moved.push_back(i);
      }
    }
    game_time += 1.0 / 60;
    if (game_time + 1e-9 >= next_step) {
      next_step += 0.02;
      for (std::uint32_t i : moved) {
        TightRecord& r = records[i];
        r.world = r.position;
        r.dirty = false;
        if (!glm::all(glm::lessThanEqual(r.low, r.world)) ||
            !glm::all(glm::lessThanEqual(r.world, r.high)))
          ++outside;
      }
      moved.clear();
    }
  }
  benchmark::DoNotOptimize(outside);
  benchmark::DoNotOptimize(records.data());
}
BENCHMARK(BM_PeerTightLoop)->Arg(300)->Arg(1000)->Arg(10000)->Apply(with_range);

// ---- the workshop ----

// The game as it starts, with the workshop already cleaned.
struct Workshop : WorkshopFixture {
  Workshop() : WorkshopFixture(true) {}
};

// The look ray is cast again only once the view or a collider moved: a still frame casts none.
void count_look_casts(benchmark::State& state, const vx::LookRay& look_ray, std::size_t before) {
  state.counters["look_casts/frame"] = benchmark::Counter(
      static_cast<double>(look_ray.casts() - before), benchmark::Counter::kAvgIterations);
}

void BM_WorkshopWalkingFrame(benchmark::State& state) {
  Workshop workshop;
  workshop.at_tablet();
  workshop.engine.run_frames(kWarmUpFrames);
  const vx::LookRay& look_ray = *workshop.engine.module<vx::LookRay>();
  const std::size_t casts = look_ray.casts();
  run_frames(state, workshop.engine);
  count_look_casts(state, look_ray, casts);
}
BENCHMARK(BM_WorkshopWalkingFrame)->Apply(with_range);

// Walking mode at the tablet, the player turning a little every frame as a drag would turn him:
// the look ray is cast once a frame.
void BM_WorkshopTurningFrame(benchmark::State& state) {
  Workshop workshop;
  workshop.at_tablet();
  workshop.engine.run_frames(kWarmUpFrames);
  vx::Transform& body = workshop.level().playerCapsule->transform();
  const glm::vec3 euler = body.euler();
  const vx::LookRay& look_ray = *workshop.engine.module<vx::LookRay>();
  const std::size_t casts = look_ray.casts();
  const std::size_t before = vx::bench::allocations();
  float turn = 0.5f;
  for (auto _ : state) {
    body.set_euler(euler + glm::vec3(0, turn, 0));
    turn = -turn;
    workshop.engine.frame(vx::Engine::kHeadlessFrame);
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(vx::bench::allocations() - before), benchmark::Counter::kAvgIterations);
  count_look_casts(state, look_ray, casts);
}
BENCHMARK(BM_WorkshopTurningFrame)->Apply(with_range);

void BM_WorkshopRepairTableFrame(benchmark::State& state) {
  Workshop workshop;
  if (!workshop.to_repair_table()) {
    state.SkipWithError("no device reached the repair table");
    return;
  }
  workshop.engine.run_frames(kWarmUpFrames);
  const vx::LookRay& look_ray = *workshop.engine.module<vx::LookRay>();
  const std::size_t casts = look_ray.casts();
  run_frames(state, workshop.engine);
  count_look_casts(state, look_ray, casts);
}
BENCHMARK(BM_WorkshopRepairTableFrame)->Apply(with_range);

}  // namespace
