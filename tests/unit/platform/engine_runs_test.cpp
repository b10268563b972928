// Two engines in one process: one after the other (the second starts with nothing of the first,
// with no reset between) and side by side (frames interleaved, neither sees the other's objects).

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/fault.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/services/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/ui_rect.h"

namespace vx {
namespace {

// A game class's static kept per run, counted up by every frame of the engine it lives in.
class FrameTally : public Component {
  VX_CLASS(FrameTally, Component)

 public:
  static RunStatic<int> frames;
  static RunStatic<std::string> last_seen;
  void on_frame() override {
    ++frames;
    last_seen = object().name();
    if (frames == fault_at) fault("frame " + std::to_string(frames) + " of " + object().name());
  }
  int fault_at = -1;
};
RunStatic<int> FrameTally::frames{0};
RunStatic<std::string> FrameTally::last_seen{"nobody"};
VX_DEFINE_CLASS(FrameTally)
void FrameTally::describe(ClassBuilder<FrameTally>& b) {
  b.static_field(VX_MEMBER(frames)).static_field(VX_MEMBER(last_seen));
}

// One run's scene: a main camera, a canvas with a button, and a tally.
struct Scene {
  Camera* camera = nullptr;
  Button* button = nullptr;
  Canvas* canvas = nullptr;
};

Scene build(Engine& engine, const std::string& name) {
  World& w = engine.world();
  Scene s;
  SceneObject& view = w.create_object(name + " camera");
  s.camera = &view.add_component<Camera>();
  s.camera->is_main = true;
  SceneObject& ui = w.create_object(name + " canvas");
  ui.add_component<UiRect>();
  s.canvas = &ui.add_component<Canvas>();
  SceneObject& press = w.create_object(name + " button");
  press.transform().set_parent(&ui.transform(), false);
  press.add_component<UiRect>();
  s.button = &press.add_component<Button>();
  w.create_object(name).add_component<FrameTally>();
  return s;
}

TEST(EngineRuns, ANewEngineStartsWithNothingOfTheLastWithoutAReset) {
  {
    Engine first;
    build(first, "first");
    first.run_frames(3);
    EXPECT_EQ(FrameTally::frames, 3);
    PointerEvent dragged;
    dragged.position = {10, 20};
    first.world().create_object("drag").add_component<DragArea>().deliver(DragPhase::Drag, dragged);
    EXPECT_EQ(DragArea::current_event(first).position, glm::vec2(10, 20));
    AdService::set_answers({.rewarded_video_available = false, .reward_earned = false});
    guarded("first run", [] { fault("a fault of the first run"); });
    EXPECT_EQ(faults().size(), 1u);
  }
  Engine second;
  EXPECT_EQ(Camera::main_camera(second), nullptr);
  EXPECT_EQ(Camera::main_camera(), nullptr);
  EXPECT_TRUE(Button::enabled_buttons(second.world()).empty());
  EXPECT_TRUE(Canvas::root_canvases(second.world()).empty());
  EXPECT_EQ(DragArea::current_event(second).position, glm::vec2(0, 0));
  EXPECT_EQ(FrameTally::frames, 0);
  EXPECT_EQ(FrameTally::last_seen.value(), "nobody");
  EXPECT_TRUE(AdService::answers().rewarded_video_available);
  EXPECT_TRUE(AdService::answers().reward_earned);
  EXPECT_TRUE(faults().empty());
  // What a script reads as `static FrameTally.frames` is the running engine's.
  const FieldDesc* field = FrameTally::class_desc().find_static("frames");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(*static_cast<int*>(field->get(nullptr)), 0);
}

TEST(EngineRuns, TwoEnginesSideBySideKeepTheirOwnObjects) {
  auto a = std::make_unique<Engine>();
  auto b = std::make_unique<Engine>();
  const Scene sa = build(*a, "a");
  const Scene sb = build(*b, "b");
  a->world().find("a")->component<FrameTally>()->fault_at = 3;
  for (int i = 0; i < 5; ++i) {
    a->frame(Engine::kHeadlessFrame);
    b->frame(Engine::kHeadlessFrame);
    b->frame(Engine::kHeadlessFrame);
  }
  EXPECT_EQ(Camera::main_camera(*a), sa.camera);
  EXPECT_EQ(Camera::main_camera(*b), sb.camera);
  EXPECT_EQ(Button::enabled_buttons(a->world()), std::vector<Button*>{sa.button});
  EXPECT_EQ(Button::enabled_buttons(b->world()), std::vector<Button*>{sb.button});
  EXPECT_EQ(Canvas::root_canvases(a->world()), std::vector<Canvas*>{sa.canvas});
  EXPECT_EQ(Canvas::root_canvases(b->world()), std::vector<Canvas*>{sb.canvas});
  EXPECT_EQ(FrameTally::frames.in(*a), 5);
  EXPECT_EQ(FrameTally::frames.in(*b), 10);
  EXPECT_EQ(FrameTally::last_seen.in(*a), "a");
  EXPECT_EQ(FrameTally::last_seen.in(*b), "b");
  EXPECT_TRUE(faults().empty()) << "b's: the fault was a's";

  // The older one goes first; the other runs on as it was.
  a.reset();
  b->frame(Engine::kHeadlessFrame);
  EXPECT_EQ(FrameTally::frames, 11);
  EXPECT_EQ(Camera::main_camera(), sb.camera);
  EXPECT_EQ(Button::enabled_buttons(b->world()), std::vector<Button*>{sb.button});
}

TEST(EngineRuns, AKilledRunLeavesNothingForTheEngineToTrip) {
  Engine engine;
  build(engine, "killed");
  engine.run_frames(2);
  engine.discard();  // objects dropped without callbacks: their registries go with them
  EXPECT_EQ(Camera::main_camera(engine), nullptr);
  EXPECT_TRUE(Button::enabled_buttons(engine.world()).empty());
  EXPECT_TRUE(Canvas::root_canvases(engine.world()).empty());
  EXPECT_EQ(FrameTally::frames, 0);
  const Scene again = build(engine, "again");
  engine.run_frames(1);
  EXPECT_EQ(Camera::main_camera(engine), again.camera);
  EXPECT_EQ(FrameTally::frames, 1);
}

}  // namespace
}  // namespace vx
