/*
 * Turns SDL events into engine input events and into foreground or background changes. Input goes
 * through EventTranslator, which unpacks the SDL fields and leaves the rest to its
 * InputTranslator, the one place that holds state between events; key_name and app_state_change
 * depend on their argument alone.
 */
#include "desktop/sdl_input.h"

#include <cctype>

#include <SDL2/SDL.h>

namespace vx::desktop {

namespace {

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them. Other
// buttons become -1, which is still passed on to the translator.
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

glm::vec2 point(Sint32 x, Sint32 y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

std::vector<InputEvent> EventTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
      return engine_side_.mouse_moved(point(e.motion.x, e.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return {};
      return engine_side_.mouse_button(engine_button(e.button.button),
                                       e.type == SDL_MOUSEBUTTONDOWN,
                                       point(e.button.x, e.button.y));
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return {};
      // preciseY keeps the fractions of a notch that smooth wheels and touchpads report.
      float n = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) n = -n;
      return engine_side_.wheel(n);
    }
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's window
      // coordinates, so they go to separate methods.
      return engine_side_.finger_down(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
    case SDL_FINGERMOTION:
      return engine_side_.finger_moved(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
    case SDL_FINGERUP:
      return engine_side_.finger_up(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are passed on with their flag, not dropped here.
      return engine_side_.key(key_name(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
    default:
      return {};
  }
}

std::string key_name(SDL_Keycode key) {
  // SDL's codes for letters and digits are their ASCII values, and letters stay lower case with
  // Shift held: code 119 gives "w".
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
      // Other keys take SDL's own name, an empty string when it has none; the result is copied
      // into the returned string at once.
      return SDL_GetKeyName(key);
  }
}

std::optional<AppState> app_state_change(const SDL_Event& e) {
  switch (e.type) {
    // Both halves of a change give the same state, so one trip to the background can return
    // Background twice.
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
