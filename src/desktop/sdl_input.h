#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "platform/input/input.h"
#include "platform/services/ads.h"

namespace vx::desktop {

// SDL's events as the engine's: the mouse is pointer 0 (its left button the first touch), fingers
// are touches (the first free pointer id, 0 when the mouse does not hold it), the mouse events
// SDL makes from touches are dropped so that a tap counts once, the wheel gives notches and keys
// their names ("w", "Up", "Escape"). Window coordinates become screen pixels, origin bottom-left.
class EventTranslator {
 public:
  // window: SDL's window size in its coordinates; drawable: the surface in pixels.
  void set_sizes(glm::vec2 window, glm::vec2 drawable) {
    window_ = window;
    drawable_ = drawable;
  }
  std::vector<InputEvent> translate(const SDL_Event& event);

  glm::vec2 from_window(float x, float y) const;
  glm::vec2 from_finger(float x, float y) const;

 private:
  int free_pointer_id() const;

  glm::vec2 window_{1280, 720}, drawable_{1280, 720};
  bool mouse_holds_pointer0_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

std::string key_name(SDL_Keycode key);

// Whether an SDL event sends the app to the background (minimised, hidden) or brings it back
// (restored, shown, focused); nothing for the rest. The desktop tells only changes, so focus
// gained while in the foreground is nothing.
std::optional<AppState> app_state_change(const SDL_Event& event);

}  // namespace vx::desktop
