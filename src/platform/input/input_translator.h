#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/input.h"

namespace vx {

// What a backend knows of the player's hands, turned into the engine's events. A desktop feeds it
// from its window system, the scenario runner's player from screen positions; both then differ
// only in where the events come from.
//
// The mouse is pointer 0 (its left button the first touch; the right and middle buttons are
// buttons 1 and 2); fingers are touches taking the lowest free pointer id (0 when the mouse does
// not hold it), and the mouse waits while a finger holds pointer 0. Window points (top-left
// origin, in the window's own units) and finger positions (0..1 of the window, top-left origin)
// become screen pixels of the drawing surface, origin bottom-left. Key repeats are dropped.
class InputTranslator {
 public:
  // window: the window's size in its own units; drawable: the drawing surface in pixels.
  void set_sizes(glm::vec2 window, glm::vec2 drawable) {
    window_ = window;
    drawable_ = drawable;
  }
  glm::vec2 drawable_size() const { return drawable_; }

  std::vector<InputEvent> mouse_moved(glm::vec2 window_point) const;
  // button: 0 left, 1 right, 2 middle; any other is ignored.
  std::vector<InputEvent> mouse_button(int button, bool down, glm::vec2 window_point);
  std::vector<InputEvent> wheel(float notches) const;
  std::vector<InputEvent> finger_down(std::int64_t finger, glm::vec2 normalized);
  std::vector<InputEvent> finger_moved(std::int64_t finger, glm::vec2 normalized) const;
  std::vector<InputEvent> finger_up(std::int64_t finger, glm::vec2 normalized);
  std::vector<InputEvent> key(const std::string& name, bool down, bool repeat = false) const;

  glm::vec2 screen_from_window(glm::vec2 window_point) const;
  glm::vec2 screen_from_finger(glm::vec2 normalized) const;
  // The other way, for a source that knows where on the screen it acts.
  glm::vec2 window_from_screen(glm::vec2 screen) const;
  glm::vec2 finger_from_screen(glm::vec2 screen) const;

 private:
  int free_pointer_id() const;

  glm::vec2 window_{1280, 720}, drawable_{1280, 720};
  bool mouse_holds_pointer0_ = false;
  std::map<std::int64_t, int> fingers_;
};

// Key names as game code asks for them: lower-case letters and digits as themselves, and "Up",
// "Down", "Left", "Right", "Escape", "Space", "Return", "Shift", "Tab", "Backspace".
bool is_key_name(std::string_view name);
std::string key_names_text();  // for messages

}  // namespace vx
