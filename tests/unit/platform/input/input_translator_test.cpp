/*
 * Checks how raw window, finger and key input becomes InputEvents, with no engine involved. The
 * translator maps between coordinate spaces and remembers which finger or mouse holds each
 * pointer, so the order of calls within a test matters.
 */
#include "platform/input/input_translator.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(InputTranslator, WindowPointsAndScreenPixelsMapBothWays) {
  InputTranslator t;
  t.set_sizes({640, 360}, {1280, 720});  // a high-density screen: two pixels per point
  // Window y runs down and screen y runs up, so the window's top edge lands on 720. Finger
  // coordinates are fractions of the window: (0.5, 0.25) gives 0.5 * 1280 = 640 and (1 - 0.25) *
  // 720 = 540.
  EXPECT_EQ(t.screen_from_window({10, 0}), glm::vec2(20, 720));
  EXPECT_EQ(t.screen_from_window({10, 360}), glm::vec2(20, 0));
  EXPECT_EQ(t.screen_from_finger({0.5f, 0.25f}), glm::vec2(640, 540));
  for (glm::vec2 s : {glm::vec2(0, 0), glm::vec2(640, 360), glm::vec2(1279, 719)}) {
    EXPECT_EQ(t.screen_from_window(t.window_from_screen(s)), s);
    EXPECT_EQ(t.screen_from_finger(t.finger_from_screen(s)), s);
  }
}

TEST(InputTranslator, MouseWaitsWhileAFingerHoldsPointerZero) {
  InputTranslator t;
  ASSERT_EQ(t.finger_down(7, {0.5f, 0.5f}).size(), 1u);
  EXPECT_TRUE(t.mouse_button(0, true, {1, 1}).empty());
  EXPECT_EQ(t.mouse_button(1, true, {1, 1}).size(), 2u);  // other buttons are no touch
  t.finger_up(7, {0.5f, 0.5f});
  const auto down = t.mouse_button(0, true, {1, 1});
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].type, InputEvent::Type::PointerMove);
  EXPECT_EQ(down[1].type, InputEvent::Type::PointerDown);
  EXPECT_TRUE(t.mouse_button(0, true, {1, 1}).empty());  // already down
  // The mouse now holds pointer 0, so the new finger gets the next id.
  EXPECT_EQ(t.finger_down(8, {0.1f, 0.1f})[0].pointer_id, 1);
}

TEST(InputTranslator, KeyNames) {
  for (const char* good : {"w", "0", "Up", "Escape", "Space", "Shift"})
    EXPECT_TRUE(is_key_name(good)) << good;
  for (const char* bad : {"", "W", "up", "F13", "ww"}) EXPECT_FALSE(is_key_name(bad)) << bad;
  InputTranslator t;
  EXPECT_TRUE(t.key("w", true, true).empty());  // a repeat
  // The release is passed on even though the repeat before it produced no event.
  EXPECT_EQ(t.key("w", false)[0].type, InputEvent::Type::KeyUp);
}

}  // namespace
}  // namespace vx
