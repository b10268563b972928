/*
 * Feeds synthetic pointer, wheel and key events to an engine and checks what the static Input
 * queries report afterwards. Events are queued on the InputState module and take effect when the
 * engine runs a frame, so a test has to push first, run the frame, then ask. The state carries
 * over between frames of one test, which lets a test follow a press through to its release. Tests
 * that need an interface layer install a small PointerRouter and look at how its answers show up
 * in Input.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/fault.h"
#include "platform/scene/engine.h"

namespace vx {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { install_input(engine); }
  // One call stands for one frame of input: the events are applied together and in order, and an
  // empty list still advances time, which is how held, released and per-frame values move on.
  void frame_with(std::vector<InputEvent> events) {
    for (auto& e : events) engine.module<InputState>()->push(e);
    engine.frame(Engine::kHeadlessFrame);
  }
  Engine engine;
};

TEST_F(InputTest, TouchPhasesAndAxesOverFrames) {
  struct Step {
    std::vector<InputEvent> events;
    int touches;
    TouchPhase phase;
    glm::vec2 position, delta;
    bool held, pressed, released;
  };
  using P = TouchPhase;
  // The rows run in order on one engine, so each starts from the state the last one left. The
  // press row moves to (90, 100) first, yet its delta is zero because a touch measures from where
  // it went down. The next row sums its two moves: (110, 105) - (100, 100) = (10, 5).
  const std::vector<Step> steps{
      {{InputEvent::move(0, {90, 100}), InputEvent::down(0, {100, 100})},
       1,
       P::Pressed,
       {100, 100},
       {0, 0},
       true,
       true,
       false},
      {{InputEvent::move(0, {104, 101}), InputEvent::move(0, {110, 105})},
       1,
       P::Moved,
       {110, 105},
       {10, 5},
       true,
       false,
       false},
      {{}, 1, P::Held, {110, 105}, {0, 0}, true, false, false},
      {{InputEvent::up(0, {112, 105})}, 1, P::Released, {112, 105}, {2, 0}, false, false, true},
      {{}, 0, P::Released, {}, {}, false, false, false},
  };
  int frame = 0;
  for (const Step& s : steps) {
    frame_with(s.events);
    SCOPED_TRACE("frame " + std::to_string(frame++));
    // This has to stop the test on a mismatch, since reading a touch that does not exist throws.
    ASSERT_EQ(Input::touch_count(), s.touches);
    EXPECT_EQ(Input::pointer_held(0), s.held);
    EXPECT_EQ(Input::pointer_pressed(0), s.pressed);
    EXPECT_EQ(Input::pointer_released(0), s.released);
    if (s.touches == 0) continue;
    const Touch t = Input::touch(0);
    EXPECT_EQ(t.finger_id, 0);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.position, s.position);
    EXPECT_EQ(t.delta, s.delta);
    EXPECT_EQ(Input::pointer_position(), s.position);
  }
}

TEST_F(InputTest, AxesCountPointerMovementAndWheelOfThisFrameOnly) {
  // Sets the starting point for the next frame's movement. From there, 30 pixels right gives 3.0
  // and 20 pixels down gives -2.0, a tenth per pixel; wheel steps 1 + 2 add up to 0.3.
  frame_with({InputEvent::move(0, {100, 100})});
  frame_with({InputEvent::move(0, {130, 80}), InputEvent::wheel(1), InputEvent::wheel(2)});
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(Input::axis("Mouse ScrollWheel"), 0.3f);
  frame_with({});
  EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::axis("Mouse ScrollWheel"), 0.0f);
  EXPECT_EQ(Input::axis("Jump"), 0.0f);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
  // Both halves arrive together, but the release of the finger and of the key is held back one
  // frame, so code that polls once per frame cannot miss a short tap.
  frame_with({InputEvent::down(0, {5, 5}), InputEvent::up(0, {5, 5}), InputEvent::key_down("a"),
              InputEvent::key_up("a")});
  ASSERT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Pressed);
  EXPECT_TRUE(Input::pointer_pressed(0));
  EXPECT_TRUE(Input::key_pressed("a"));
  EXPECT_TRUE(Input::key_held("a"));
  // No new events: the releases seen below are the ones kept from the previous frame.
  frame_with({});
  ASSERT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Released);
  EXPECT_TRUE(Input::pointer_released(0));
  EXPECT_FALSE(Input::key_held("a"));
  EXPECT_TRUE(Input::key_released("a"));
  frame_with({});
  EXPECT_EQ(Input::touch_count(), 0);
}

TEST_F(InputTest, SecondFingerIsItsOwnTouchAndNotTheMouse) {
  frame_with({InputEvent::down(0, {10, 10}), InputEvent::down(1, {500, 500})});
  // The cancel comes at the place already moved to, so the delta of 20 is the move's and survives
  // the change of phase. Finger 0 has no event here and therefore reads as Held.
  frame_with({InputEvent::move(1, {520, 500}), InputEvent::cancel(1, {520, 500})});
  ASSERT_EQ(Input::touch_count(), 2);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Held);
  EXPECT_EQ(Input::touch(1).finger_id, 1);
  EXPECT_EQ(Input::touch(1).phase, TouchPhase::Cancelled);
  EXPECT_EQ(Input::touch(1).delta, glm::vec2(20, 0));
  EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
  EXPECT_TRUE(Input::pointer_held(0));
  frame_with({});
  EXPECT_EQ(Input::touch_count(), 1);
  // Finger 1 left the list after its cancelled frame, so index 1 is now past the end.
  EXPECT_THROW(Input::touch(1), Fault);
}

TEST_F(InputTest, OtherMouseButtonsAreNotTouches) {
  InputEvent right = InputEvent::down(0, {10, 10});
  right.button = 1;
  frame_with({right});
  EXPECT_TRUE(Input::pointer_pressed(1));
  EXPECT_FALSE(Input::pointer_held(0));
  EXPECT_EQ(Input::touch_count(), 0);
}

TEST_F(InputTest, PointerOverInterfaceAsksTheRouterAtThePointersPosition) {
  struct LeftHalf : PointerRouter {
    // 640 is half of the default 1280 pixel screen width.
    bool pointer_down(int, glm::vec2 p) override { return p.x < 640; }
    void pointer_move(int, glm::vec2, glm::vec2) override {}
    void pointer_up(int, glm::vec2) override {}
    bool is_over_interface(glm::vec2 p) const override { return p.x < 640; }
  } router;
  EXPECT_FALSE(Input::pointer_over_interface(0)) << "no router";
  Input::set_router(&router);
  // Pointer 0 has merely moved and still has a position to ask about, while pointer 7 has had no
  // event and answers false. The press by pointer 1 adds no entry to the transitions checked
  // below.
  frame_with({InputEvent::move(0, {100, 100}), InputEvent::down(1, {900, 100})});
  EXPECT_TRUE(Input::pointer_over_interface(0));
  EXPECT_FALSE(Input::pointer_over_interface(1));
  EXPECT_FALSE(Input::pointer_over_interface(7));
  ASSERT_EQ(engine.module<InputState>()->pointer_transitions().size(), 0u);
  frame_with({InputEvent::down(0, {100, 100})});
  ASSERT_EQ(engine.module<InputState>()->pointer_transitions().size(), 1u);
  EXPECT_TRUE(engine.module<InputState>()->pointer_transitions()[0].taken_by_interface);
}

TEST_F(InputTest, EventsPushedWhileApplyingTakeEffectNextFrame) {
  struct Echo : PointerRouter {
    InputState* input = nullptr;
    bool pointer_down(int, glm::vec2) override {
      // Pushes many events from inside the frame that is applying events, so the queue grows while
      // it is being worked through.
      for (int i = 0; i < 64; ++i) input->push(InputEvent::key_down("k" + std::to_string(i)));
      return false;
    }
    void pointer_move(int, glm::vec2, glm::vec2) override {}
    void pointer_up(int, glm::vec2) override {}
    bool is_over_interface(glm::vec2) const override { return false; }
  } echo;
  // Must be set before the press, because pointer_down pushes through this pointer.
  echo.input = engine.module<InputState>();
  Input::set_router(&echo);
  frame_with({InputEvent::down(0, {1, 1}), InputEvent::up(0, {1, 1})});
  EXPECT_FALSE(Input::key_held("k0"));
  frame_with({});
  EXPECT_TRUE(Input::key_held("k0"));
  EXPECT_TRUE(Input::key_held("k63"));
  // The release from the first frame was carried over and is applied alongside the echoed keys.
  EXPECT_TRUE(Input::pointer_released(0));
}

TEST_F(InputTest, ScreenSizeDefaultsTo720p) {
  EXPECT_EQ(Input::screen_size(), glm::vec2(1280, 720));
  Input::set_screen_size({800, 600});
  EXPECT_EQ(Input::screen_size(), glm::vec2(800, 600));
}

}  // namespace
}  // namespace vx
