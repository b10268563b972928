/*
 * Turns the events queued by the backend into the input state that one frame sees, and serves it
 * to game code. In the Input phase the previous frame's edges are cleared and the queued events
 * applied in order; an event that would hide an edge already shown this frame goes back into the
 * queue for the next one. The router, if set, is told of pointer moves, presses and releases as
 * they are applied, and key actions run last. The static Input functions look up the current
 * InputState on each call.
 */
#include "platform/input/input.h"

#include <set>

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace vx {
namespace {

bool is_pointer_event(InputEvent::Type t) {
  using T = InputEvent::Type;
  return t == T::PointerDown || t == T::PointerMove || t == T::PointerUp || t == T::PointerCancel;
}

bool is_key_event(InputEvent::Type t) {
  return t == InputEvent::Type::KeyDown || t == InputEvent::Type::KeyUp;
}

bool has_ended(const Touch& t) {
  return t.phase == TouchPhase::Released || t.phase == TouchPhase::Cancelled;
}

// Used only while there is no current InputState. A size stored here is not carried into one
// installed later, which starts from its own default.
glm::vec2 fallback_screen_size{1280.0f, 720.0f};

}  // namespace

InputState* InputState::current() {
  Engine* e = Engine::current_or_null();
  return e ? e->module<InputState>() : nullptr;
}

void InputState::on_phase(Phase phase) {
  if (phase != Phase::Input) return;
  begin_frame();
  std::vector<InputEvent> later;
  // Waiting is tracked by pointer, not by button: a delayed release of mouse button 1 also holds
  // back later moves and presses of pointer 0.
  std::set<int> waiting_pointers;
  std::set<std::string, std::less<>> waiting_keys;
  // The router may push events while these are applied; those come after the ones waiting.
  const std::vector<InputEvent> pending = std::move(queue_);
  queue_.clear();
  for (const InputEvent& e : pending) {
    // Once one event of a pointer or key waits, its later events wait behind it, in order.
    bool wait = (is_pointer_event(e.type) && waiting_pointers.contains(e.pointer_id)) ||
                (is_key_event(e.type) && waiting_keys.contains(e.key));
    if (!wait && !apply(e)) wait = true;
    if (!wait) continue;
    later.push_back(e);
    if (is_pointer_event(e.type)) waiting_pointers.insert(e.pointer_id);
    if (is_key_event(e.type)) waiting_keys.insert(e.key);
  }
  later.insert(later.end(), queue_.begin(), queue_.end());
  queue_ = std::move(later);
  key_actions_.run(*this);
}

// Clears what lasts one frame; held buttons, held keys and the pointer position stay. It must run
// before events are applied, since the edges and Pressed phases of the last frame are what made
// events wait.
void InputState::begin_frame() {
  std::erase_if(touches_, has_ended);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Held;
    t.delta = glm::vec2(0.0f);
  }
  pointer_delta_ = glm::vec2(0.0f);
  wheel_ = 0;
  for (int b = 0; b < kButtons; ++b) buttons_down_[b] = buttons_up_[b] = false;
  keys_down_.clear();
  keys_up_.clear();
  transitions_.clear();
}

Touch* InputState::find_touch(int id) {
  for (Touch& t : touches_)
    if (t.finger_id == id) return &t;
  return nullptr;
}

// Events without effect, such as an invalid button or the release of an unknown touch, also return
// true; false would put them back in the queue every frame.
bool InputState::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  const bool mouse_button = e.pointer_id == 0 && e.button != 0;
  switch (e.type) {
    case T::Wheel:
      wheel_ += e.notches;
      return true;
    case T::KeyDown:
      if (keys_up_.contains(e.key)) return false;
      // A repeated KeyDown for a held key inserts nothing, so key_down is reported only for the
      // first.
      if (keys_.insert(e.key).second) keys_down_.insert(e.key);
      return true;
    case T::KeyUp:
      if (keys_down_.contains(e.key)) return false;
      if (keys_.erase(e.key)) keys_up_.insert(e.key);
      return true;
    case T::PointerMove: {
      Touch* t = find_touch(e.pointer_id);
      // An ended touch stays listed until the next frame but no longer moves, so its position
      // remains where it was lifted.
      if (t && has_ended(*t)) t = nullptr;
      glm::vec2 step = t ? e.position - t->position : glm::vec2(0.0f);
      if (e.pointer_id == 0) {
        if (!t) step = e.position - pointer_position_;
        pointer_delta_ += e.position - pointer_position_;
        pointer_position_ = e.position;
      }
      if (t) {
        t->position = e.position;
        t->delta += step;
        // A touch still in Pressed keeps that phase when it moves, because game code must see the
        // press and the release below checks for it.
        if (t->phase == TouchPhase::Held && step != glm::vec2(0.0f)) t->phase = TouchPhase::Moved;
      }
      if (router_) router_->pointer_move(e.pointer_id, e.position, step);
      return true;
    }
    case T::PointerDown: {
      if (mouse_button) {
        if (!valid_button(e.button)) return true;
        if (buttons_up_[e.button]) return false;
        buttons_[e.button] = buttons_down_[e.button] = true;
        return true;
      }
      if (Touch* t = find_touch(e.pointer_id)) {
        if (has_ended(*t)) return false;
        return true;  // already down: a repeated press changes nothing
      }
      // The touch is listed before the router is called, so a router that queries the input finds
      // it.
      touches_.push_back({e.pointer_id, TouchPhase::Pressed, e.position, glm::vec2(0.0f)});
      // A finger landing somewhere new is not pointer movement.
      if (e.pointer_id == 0) pointer_position_ = e.position;
      const bool taken = router_ && router_->pointer_down(e.pointer_id, e.position);
      if (e.pointer_id == 0) {
        buttons_[0] = buttons_down_[0] = true;
        transitions_.push_back({true, e.position, taken});
      }
      return true;
    }
    case T::PointerUp:
    case T::PointerCancel: {
      if (mouse_button) {
        if (!valid_button(e.button)) return true;
        if (buttons_down_[e.button]) return false;
        if (buttons_[e.button]) buttons_up_[e.button] = true;
        buttons_[e.button] = false;
        return true;
      }
      Touch* t = find_touch(e.pointer_id);
      if (!t || has_ended(*t)) return true;
      // With a press and a release queued together, frame 1 shows Pressed and keeps the release;
      // in frame 2 begin_frame makes the touch Held and the release makes it Released; frame 3
      // drops it.
      if (t->phase == TouchPhase::Pressed) return false;
      t->delta += e.position - t->position;
      t->position = e.position;
      t->phase = e.type == T::PointerUp ? TouchPhase::Released : TouchPhase::Cancelled;
      if (e.pointer_id == 0) {
        pointer_delta_ += e.position - pointer_position_;
        pointer_position_ = e.position;
        buttons_[0] = false;
        buttons_up_[0] = true;
        transitions_.push_back({false, e.position, false});
      }
      if (router_) router_->pointer_up(e.pointer_id, e.position);
      return true;
    }
  }
  return true;
}

// A listed touch is tested at its own position, even in the frame it ends. Pointer 0 without a
// touch, such as a hovering mouse, uses the last pointer position; other unknown ids give false.
bool InputState::pointer_over_interface(int pointer_id) const {
  if (!router_) return false;
  for (const Touch& t : touches_)
    if (t.finger_id == pointer_id) return router_->is_over_interface(t.position);
  return pointer_id == 0 && router_->is_over_interface(pointer_position_);
}

namespace {

const InputState* state() { return InputState::current(); }

}  // namespace

int Input::touch_count() {
  const InputState* s = state();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::touch(int index) {
  const InputState* s = state();
  if (!s) fault("no input is installed");
  return at(s->touches(), index);
}

glm::vec2 Input::pointer_position() {
  const InputState* s = state();
  return s ? s->pointer_position() : glm::vec2(0.0f);
}

float Input::axis(std::string_view name) {
  const InputState* s = state();
  if (name == "Mouse X") return s ? s->pointer_delta().x * 0.1f : 0.0f;
  if (name == "Mouse Y") return s ? s->pointer_delta().y * 0.1f : 0.0f;
  if (name == "Mouse ScrollWheel") return s ? s->wheel() * 0.1f : 0.0f;
  // Shared by all calls, so an unknown axis read every frame is logged once per name.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    log::error("input axis \"" + std::string(name) + "\" is not set up");
  return 0.0f;
}

bool Input::pointer_held(int b) {
  const InputState* s = state();
  return s && s->button(b);
}
bool Input::pointer_pressed(int b) {
  const InputState* s = state();
  return s && s->button_down(b);
}
bool Input::pointer_released(int b) {
  const InputState* s = state();
  return s && s->button_up(b);
}
bool Input::key_held(std::string_view name) {
  const InputState* s = state();
  return s && s->key(name);
}
bool Input::any_key_held() {
  const InputState* s = state();
  return s && s->any_key();
}
bool Input::key_pressed(std::string_view name) {
  const InputState* s = state();
  return s && s->key_down(name);
}
bool Input::key_released(std::string_view name) {
  const InputState* s = state();
  return s && s->key_up(name);
}

bool Input::pointer_over_interface(int pointer_id) {
  const InputState* s = state();
  return s && s->pointer_over_interface(pointer_id);
}

// The pointer is kept without ownership and called while events are applied, so a router must be
// replaced or set to null before it is destroyed.
void Input::set_router(PointerRouter* router) {
  if (InputState* s = InputState::current())
    s->set_router(router);
  else
    log::warning("no input is installed: the pointer router is not used");
}

glm::vec2 Input::screen_size() {
  const InputState* s = state();
  return s ? s->screen_size() : fallback_screen_size;
}

void Input::set_screen_size(glm::vec2 size) {
  if (InputState* s = InputState::current())
    s->set_screen_size(size);
  else
    fallback_screen_size = size;
}

void install_input(Engine& engine) { engine.add_module(std::make_unique<InputState>()); }

}  // namespace vx
