#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/input_translator.h"

namespace vx {
class Engine;
}

namespace vx::driver {

// A player's hands on the headless screen: a mouse, fingers, keys and a wheel. Everything they
// do goes through the engine's InputTranslator into the input, as a desktop's events do, and
// takes effect at the next frame; the gestures run their frames through `frame`. Positions are
// screen pixels, origin bottom-left.
class PlayerHands {
 public:
  PlayerHands(Engine& engine, std::function<void()> frame);

  void frame() { frame_(); }

  void mouse_to(glm::vec2 p);
  void mouse_press(glm::vec2 p);
  void mouse_release();
  bool mouse_held() const { return mouse_held_; }
  glm::vec2 mouse_position() const { return mouse_; }

  void finger_press(int finger, glm::vec2 p);
  void finger_to(int finger, glm::vec2 p);
  void finger_release(int finger, glm::vec2 p);
  bool finger_held(int finger) const { return fingers_.contains(finger); }
  bool any_finger_held() const { return !fingers_.empty(); }

  void wheel(float notches);
  void key(const std::string& name, bool down);
  bool key_held(const std::string& name) const { return keys_.contains(name); }
  // Lets go of every key and of the mouse, taking effect at the next frame.
  void let_go();

  // Gestures, each ending with nothing held.
  void tap(glm::vec2 p);  // press, a frame, release, a frame
  void drag(glm::vec2 from, glm::vec2 by, int frames);
  void pinch(glm::vec2 centre, float from, float to, int frames);

 private:
  void push(const std::vector<InputEvent>& events);
  glm::vec2 window(glm::vec2 screen) const { return translator_.window_from_screen(screen); }

  Engine& engine_;
  std::function<void()> frame_;
  InputTranslator translator_;
  glm::vec2 mouse_{0.0f};
  bool mouse_held_ = false;
  std::set<std::string> keys_;
  std::set<int> fingers_;
};

}  // namespace vx::driver
