#include "desktop/sdl_input.h"

#include <cctype>

#include <SDL2/SDL.h>

#include "desktop/render_math.h"

namespace vx::desktop {

glm::vec2 EventTranslator::from_window(float x, float y) const {
  const glm::vec2 scale = window_.x > 0 && window_.y > 0 ? drawable_ / window_ : glm::vec2(1.0f);
  return screen_from_window(x * scale.x, y * scale.y, drawable_.y);
}

glm::vec2 EventTranslator::from_finger(float x, float y) const {
  return screen_from_window(x * drawable_.x, y * drawable_.y, drawable_.y);
}

int EventTranslator::free_pointer_id() const {
  for (int id = mouse_holds_pointer0_ ? 1 : 0;; ++id) {
    bool used = false;
    for (const auto& [finger, pointer] : fingers_) used = used || pointer == id;
    if (!used) return id;
  }
}

namespace {

int engine_button(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::vector<InputEvent> EventTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
      return {InputEvent::move(
          0, from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return {};
      const int b = engine_button(e.button.button);
      if (b < 0) return {};
      const glm::vec2 p =
          from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (b == 0) {
        // A finger already plays pointer 0: the mouse waits its turn.
        const bool finger_has_0 = free_pointer_id() != 0 && !mouse_holds_pointer0_;
        if (finger_has_0) return {};
        if (down == mouse_holds_pointer0_) return {};
        mouse_holds_pointer0_ = down;
      }
      InputEvent ev = down ? InputEvent::down(0, p) : InputEvent::up(0, p);
      ev.button = b;
      return {InputEvent::move(0, p), ev};
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return {};
      float n = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) n = -n;
      return {InputEvent::wheel(n)};
    }
    case SDL_FINGERDOWN: {
      if (fingers_.contains(e.tfinger.fingerId)) return {};
      const int id = free_pointer_id();
      fingers_[e.tfinger.fingerId] = id;
      return {InputEvent::down(id, from_finger(e.tfinger.x, e.tfinger.y))};
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return {};
      return {InputEvent::move(it->second, from_finger(e.tfinger.x, e.tfinger.y))};
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return {};
      const int id = it->second;
      fingers_.erase(it);
      return {InputEvent::up(id, from_finger(e.tfinger.x, e.tfinger.y))};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return {};
      const std::string k = key_name(e.key.keysym.sym);
      if (k.empty()) return {};
      return {e.type == SDL_KEYDOWN ? InputEvent::key_down(k) : InputEvent::key_up(k)};
    }
    default:
      return {};
  }
}

std::string key_name(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
  switch (key) {
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_ESCAPE:
      return "Escape";
    case SDLK_SPACE:
      return "Space";
    case SDLK_RETURN:
      return "Return";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return "Shift";
    default:
      return SDL_GetKeyName(key);
  }
}

std::optional<AppState> app_state_change(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      return AppState::Background;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return AppState::Foreground;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // Only a window out of sight is in the background: a click into another window beside
        // it is no reason for an app-open ad when the player comes back.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return AppState::Background;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return AppState::Foreground;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

}  // namespace vx::desktop
