// The frame signature the window's loop works out every frame to know whether to draw, in the
// workshop as the game starts; beside it the engine's draw lists alone (which the signature walks
// the world for, as the renderer does for every frame it draws), so that the hashing's own share
// shows.
#include <memory>

#include <benchmark/benchmark.h>

#include "desktop/frame_signature.h"
#include "game/game_registry.h"
#include "platform/content/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/setup.h"
#include "platform/ui/ui_draw_list.h"

namespace {

struct Workshop {
  std::unique_ptr<vx::PrefsStore> prefs = vx::PrefsStore::open({});
  vx::Engine engine;

  Workshop() {
    vx::Prefs::bind(prefs.get());
    vx::game::register_components();
    vx::game::reset_statics();
    vx::install_engine_services(engine, true);
    vx::SceneLoader& scenes = vx::SceneLoader::current();
    scenes.load_now(scenes.build_index("Level"));
    engine.run_frames(150);  // past the opening overlay
  }
  ~Workshop() {
    vx::Prefs::bind(nullptr);
    vx::game::reset_statics();
  }
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  void count(benchmark::State& state) {
    state.counters["draws"] = static_cast<double>(vx::build_mesh_draw_list(engine.world()).size());
    state.counters["ui_items"] = static_cast<double>(vx::build_ui_draw_list(engine.world()).size());
  }
};

void BM_FrameSignatureWorkshop(benchmark::State& state) {
  Workshop workshop;
  vx::desktop::FrameSignature signature;
  vx::desktop::FrameInputs inputs;
  inputs.drawable = {1280, 720};
  for (auto _ : state) {
    inputs.seconds += 1.0 / 60;
    benchmark::DoNotOptimize(signature.of(workshop.engine.world(), inputs));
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
