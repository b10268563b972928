#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_picture.h"

namespace {

using namespace vx;

// A workshop-sized scene: `panels` panels of 8 buttons with a label each on one canvas, beside
// `others` plain scene objects that every lookup also walks past.
struct UiScene {
  Engine engine;
  UiModule& ui = install_ui(engine);

  UiScene(int panels, int others) {
    World& w = engine.world();
    for (int i = 0; i < others; ++i) w.create_object("prop");
    SceneObject& canvas = w.create_object("Canvas");
    canvas.add_component<UiRect>();
    canvas.add_component<Canvas>();
    for (int p = 0; p < panels; ++p) {
      SceneObject& panel = child(canvas, {640, 360}, {1200, 680});
      panel.add_component<Image>();
      for (int b = 0; b < 8; ++b) {
        SceneObject& button = child(panel, {100.0f + 120 * b, 100}, {100, 60});
        button.add_component<Image>();
        button.add_component<Button>();
        child(button, {50, 30}, {90, 50}).add_component<Label>().blocks_pointer = false;
      }
    }
  }
  SceneObject& child(SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    SceneObject& o = engine.world().create_object("e");
    o.transform().set_parent(&parent.transform(), false);
    auto& rt = o.add_component<UiRect>();
    rt.anchor_min = rt.anchor_max = {0, 0};
    rt.position = at;
    rt.size = size;
    return o;
  }
};

void BM_HitTest(benchmark::State& state) {
  UiScene scene(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) benchmark::DoNotOptimize(find_top_element({600, 420}));
  state.SetLabel(std::to_string(state.range(0) * 17 + 1) + " elements");
}
BENCHMARK(BM_HitTest)->Arg(4)->Arg(20);

void BM_DrawList(benchmark::State& state) {
  UiScene scene(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) benchmark::DoNotOptimize(build_ui_draw_list(scene.engine.world()));
}
BENCHMARK(BM_DrawList)->Arg(4)->Arg(20);

// The headless screen capture: the interface drawn in software at 1280 x 720 (every panel covers
// most of the screen, so this is close to the worst a scene asks).
void BM_SoftwarePicture(benchmark::State& state) {
  UiScene scene(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) benchmark::DoNotOptimize(draw_ui_picture(scene.engine.world(), 1280, 720));
}
BENCHMARK(BM_SoftwarePicture)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ClickAt(benchmark::State& state) {
  UiScene scene(4, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(ui_click_at({600, 420}));
}
BENCHMARK(BM_ClickAt);

}  // namespace
