#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "platform/input/input_translator.h"
#include "platform/services/ads.h"

namespace vx::desktop {

// SDL's events as the engine's, through the engine's InputTranslator (mouse as the first touch,
// fingers, wheel, keys, coordinates): only what is SDL's own is done here. The mouse events SDL
// makes from touches are dropped so that a tap counts once, a flipped wheel is turned back, and
// SDL's key codes get the engine's key names ("w", "Up", "Escape").
class EventTranslator {
 public:
  // window: SDL's window size in its coordinates; drawable: the surface in pixels.
  void set_sizes(glm::vec2 window, glm::vec2 drawable) { engine_side_.set_sizes(window, drawable); }
  std::vector<InputEvent> translate(const SDL_Event& event);

 private:
  InputTranslator engine_side_;
};

std::string key_name(SDL_Keycode key);

// Whether an SDL event sends the app to the background (minimised, hidden) or brings it back
// (restored, shown, focused); nothing for the rest. The desktop tells only changes, so focus
// gained while in the foreground is nothing.
std::optional<AppState> app_state_change(const SDL_Event& event);

}  // namespace vx::desktop
