#pragma once

// Input as the game reads it: touches, the pointer, keys, the wheel and the axes, fed by the
// backend's events and taking effect at the start of a frame. It needs the scene (a module of the
// frame); the interface takes the pointer first through the router it declares.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/key_actions.h"
#include "platform/input/pointer_router.h"
#include "platform/scene/module.h"

namespace vx {

class Engine;

// One event from the backend. Pointer 0 is the mouse or the first finger; positions are screen
// pixels, origin bottom-left.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp };
  Type type = Type::PointerMove;
  int pointer_id = 0;
  glm::vec2 position{0.0f};
  int button = 0;     // mouse button of pointer 0; only button 0 is a touch
  float notches = 0;  // wheel, positive away from the user
  std::string key;

  static InputEvent down(int id, glm::vec2 p) { return pointer(Type::PointerDown, id, p); }
  static InputEvent move(int id, glm::vec2 p) { return pointer(Type::PointerMove, id, p); }
  static InputEvent up(int id, glm::vec2 p) { return pointer(Type::PointerUp, id, p); }
  static InputEvent cancel(int id, glm::vec2 p) { return pointer(Type::PointerCancel, id, p); }
  static InputEvent wheel(float n) {
    InputEvent e;
    e.type = Type::Wheel;
    e.notches = n;
    return e;
  }
  static InputEvent key_down(std::string k) { return keyed(Type::KeyDown, std::move(k)); }
  static InputEvent key_up(std::string k) { return keyed(Type::KeyUp, std::move(k)); }

 private:
  static InputEvent pointer(Type t, int id, glm::vec2 p) {
    InputEvent e;
    e.type = t;
    e.pointer_id = id;
    e.position = p;
    return e;
  }
  static InputEvent keyed(Type t, std::string k) {
    InputEvent e;
    e.type = t;
    e.key = std::move(k);
    return e;
  }
};

enum class TouchPhase { Pressed, Moved, Held, Released, Cancelled };

struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Pressed;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // since the previous frame
};

// A press or release of pointer 0 this frame, in order, for pointer events on colliders.
struct PointerTransition {
  bool down = false;
  glm::vec2 position{0.0f};
  bool taken_by_interface = false;  // a press the interface took
};

// The input of one engine. The backend pushes events at any time; they take effect at the start
// of the next frame. A press and a release of the same pointer (or key) in one frame are spread
// over two frames, so that game code sees both.
class InputState : public Module {
 public:
  static InputState* current();

  void push(const InputEvent& event) { queue_.push_back(event); }
  void set_router(PointerRouter* router) { router_ = router; }
  PointerRouter* router() const { return router_; }
  // Keys that act for a control; they run once this frame's events are applied.
  KeyActions& key_actions() { return key_actions_; }

  const std::vector<Touch>& touches() const { return touches_; }
  glm::vec2 pointer_position() const { return pointer_position_; }
  glm::vec2 pointer_delta() const { return pointer_delta_; }
  float wheel() const { return wheel_; }
  bool button(int b) const { return valid_button(b) && buttons_[b]; }
  bool button_down(int b) const { return valid_button(b) && buttons_down_[b]; }
  bool button_up(int b) const { return valid_button(b) && buttons_up_[b]; }
  bool key(std::string_view k) const { return keys_.contains(k); }
  bool any_key() const { return !keys_.empty(); }
  bool key_down(std::string_view k) const { return keys_down_.contains(k); }
  bool key_up(std::string_view k) const { return keys_up_.contains(k); }
  bool pointer_over_interface(int pointer_id) const;
  const std::vector<PointerTransition>& pointer_transitions() const { return transitions_; }

  glm::vec2 screen_size() const { return screen_size_; }
  void set_screen_size(glm::vec2 size) { screen_size_ = size; }

  void on_phase(Phase phase) override;
  Phases phases() const override { return phase_bit(Phase::Input); }

 private:
  static constexpr int kButtons = 3;
  static bool valid_button(int b) { return b >= 0 && b < kButtons; }
  void begin_frame();
  // False when the event has to wait for the next frame.
  bool apply(const InputEvent& e);
  Touch* find_touch(int id);

  std::vector<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<glm::vec2> frame_start_;  // parallel to touches_
  glm::vec2 pointer_position_{0.0f};
  glm::vec2 pointer_delta_{0.0f};
  float wheel_ = 0;
  bool buttons_[kButtons] = {}, buttons_down_[kButtons] = {}, buttons_up_[kButtons] = {};
  std::set<std::string, std::less<>> keys_, keys_down_, keys_up_;
  std::vector<PointerTransition> transitions_;
  PointerRouter* router_ = nullptr;
  KeyActions key_actions_;
  glm::vec2 screen_size_{1280.0f, 720.0f};
};

// Input as game code reads it, from the running engine's InputState.
struct Input {
  static int touch_count();
  static Touch touch(int index);  // a fault when out of range
  static glm::vec2 pointer_position();
  // "Mouse X", "Mouse Y": pointer movement this frame in pixels × 0.1; "Mouse ScrollWheel":
  // wheel notches × 0.1.
  static float axis(std::string_view name);
  static bool pointer_held(int button);
  static bool pointer_pressed(int button);
  static bool pointer_released(int button);
  static bool key_held(std::string_view name);
  // Any key at all: lets a caller skip asking for each of the keys it knows.
  static bool any_key_held();
  static bool key_pressed(std::string_view name);
  static bool key_released(std::string_view name);
  static bool pointer_over_interface(int pointer_id = 0);
  static void set_router(PointerRouter* router);
  static glm::vec2 screen_size();  // 1280 × 720 unless set
  static void set_screen_size(glm::vec2 size);
};

void install_input(Engine& engine);

}  // namespace vx
