/*
 * Turns window points, finger positions and key names into InputEvents in pixels of the drawing
 * surface. The mouse and the fingers share one set of pointer ids: mouse_holds_pointer0_ and
 * fingers_ together say which ids are taken, and a touch keeps its id from press to release. Each
 * call returns its events for the caller to pass on, and an empty list means the input was
 * dropped. The conversions use the sizes last given to set_sizes.
 */
#include "platform/input/input_translator.h"

#include <array>

namespace vx {
namespace {

constexpr std::array<const char*, 10> kNamedKeys = {
    "Up", "Down", "Left", "Right", "Escape", "Space", "Return", "Shift", "Tab", "Backspace"};

}  // namespace

// With a 1280 × 720 window on a 2560 × 1440 surface the scale is 2, so (100, 50) becomes (200,
// 1340). A window without area gets scale 1 instead of a division by zero.
glm::vec2 InputTranslator::screen_from_window(glm::vec2 p) const {
  const glm::vec2 scale = window_.x > 0 && window_.y > 0 ? drawable_ / window_ : glm::vec2(1.0f);
  return {p.x * scale.x, drawable_.y - p.y * scale.y};
}

glm::vec2 InputTranslator::screen_from_finger(glm::vec2 n) const {
  return {n.x * drawable_.x, drawable_.y - n.y * drawable_.y};
}

glm::vec2 InputTranslator::window_from_screen(glm::vec2 s) const {
  const glm::vec2 scale = window_.x > 0 && window_.y > 0 ? window_ / drawable_ : glm::vec2(1.0f);
  return {s.x * scale.x, (drawable_.y - s.y) * scale.y};
}

glm::vec2 InputTranslator::finger_from_screen(glm::vec2 s) const {
  if (drawable_.x <= 0 || drawable_.y <= 0) return glm::vec2(0.0f);
  return {s.x / drawable_.x, (drawable_.y - s.y) / drawable_.y};
}

// With fingers on 0 and 2 the result is 1. While the mouse holds pointer 0 the search starts at 1.
int InputTranslator::free_pointer_id() const {
  for (int id = mouse_holds_pointer0_ ? 1 : 0;; ++id) {
    bool used = false;
    for (const auto& [finger, pointer] : fingers_) used = used || pointer == id;
    if (!used) return id;
  }
}

std::vector<InputEvent> InputTranslator::mouse_moved(glm::vec2 window_point) const {
  return {InputEvent::move(0, screen_from_window(window_point))};
}

std::vector<InputEvent> InputTranslator::mouse_button(int button, bool down,
                                                      glm::vec2 window_point) {
  if (button < 0 || button > 2) return {};
  const glm::vec2 p = screen_from_window(window_point);
  if (button == 0) {
    // A finger already plays pointer 0: the mouse waits its turn.
    const bool finger_has_0 = free_pointer_id() != 0 && !mouse_holds_pointer0_;
    if (finger_has_0) return {};
    // Drops a repeated press, and a release whose press was never accepted, for instance because a
    // finger held pointer 0 then.
    if (down == mouse_holds_pointer0_) return {};
    mouse_holds_pointer0_ = down;
  }
  InputEvent e = down ? InputEvent::down(0, p) : InputEvent::up(0, p);
  e.button = button;
  // The move goes first, so that the pointer is already in place when the button changes.
  return {InputEvent::move(0, p), e};
}

std::vector<InputEvent> InputTranslator::wheel(float notches) const {
  return {InputEvent::wheel(notches)};
}

std::vector<InputEvent> InputTranslator::finger_down(std::int64_t finger, glm::vec2 n) {
  if (fingers_.contains(finger)) return {};
  const int id = free_pointer_id();
  fingers_[finger] = id;
  return {InputEvent::down(id, screen_from_finger(n))};
}

std::vector<InputEvent> InputTranslator::finger_moved(std::int64_t finger, glm::vec2 n) const {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return {};
  return {InputEvent::move(it->second, screen_from_finger(n))};
}

std::vector<InputEvent> InputTranslator::finger_up(std::int64_t finger, glm::vec2 n) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return {};
  // The id is read before erase invalidates the iterator.
  const int id = it->second;
  fingers_.erase(it);
  return {InputEvent::up(id, screen_from_finger(n))};
}

std::vector<InputEvent> InputTranslator::key(const std::string& name, bool down,
                                             bool repeat) const {
  if (repeat || name.empty()) return {};
  return {down ? InputEvent::key_down(name) : InputEvent::key_up(name)};
}

// Case matters: "a" and "Up" are names, "A" and "up" are not.
bool is_key_name(std::string_view name) {
  if (name.size() == 1)
    return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
  for (const char* k : kNamedKeys)
    if (name == k) return true;
  return false;
}

std::string key_names_text() {
  std::string text = "a letter (a to z), a digit";
  for (const char* k : kNamedKeys) text += std::string(", ") + k;
  return text;
}

}  // namespace vx
