// What the window's loop does every frame to know whether to draw, in the workshop as the game
// starts: the frame's lists gathered and signed (the lists are what a drawn frame draws from);
// beside it the engine's list builders alone, so that the view test's and the hashing's own share
// shows.
#include <benchmark/benchmark.h>

#include "../workshop_fixture.h"
#include "desktop/frame_signature.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_draw_list.h"

namespace {

struct Workshop : WorkshopFixture {
  Workshop() : WorkshopFixture(false) {}

  void count(benchmark::State& state) {
    state.counters["draws"] = static_cast<double>(vx::build_mesh_draw_list(engine.world()).size());
    state.counters["ui_items"] = static_cast<double>(vx::build_ui_draw_list(engine.world()).size());
  }
};

void BM_FrameSignatureWorkshop(benchmark::State& state) {
  Workshop workshop;
  vx::desktop::FrameGatherer gatherer;
  const vx::desktop::FrameInputs inputs{{1280, 720}, 0};
  for (auto _ : state) {
    const vx::desktop::FrameLists frame = gatherer.gather(workshop.engine.world());
    benchmark::DoNotOptimize(vx::desktop::frame_signature(frame, inputs));
  }
  workshop.count(state);
}
BENCHMARK(BM_FrameSignatureWorkshop)->Unit(benchmark::kMicrosecond);

void BM_FrameDrawListsWorkshop(benchmark::State& state) {
  Workshop workshop;
  const vx::World& world = workshop.engine.world();
  const glm::vec3 eye = vx::Camera::main_camera()->transform().position();
  for (auto _ : state) {
    benchmark::DoNotOptimize(vx::build_mesh_draw_list(world));
    benchmark::DoNotOptimize(vx::build_light_list(world, eye));
    benchmark::DoNotOptimize(vx::build_ui_draw_list(world));
  }
  workshop.count(state);
}
BENCHMARK(BM_FrameDrawListsWorkshop)->Unit(benchmark::kMicrosecond);

}  // namespace
