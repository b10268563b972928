#include "app/game_setup.h"

#include <algorithm>

#include "game/game_registry.h"
#include "platform/content/content_validation.h"
#include "platform/setup.h"
#include "platform/ui/control_keys.h"

namespace vx::app {

ContentErrors install_game(Engine& engine, bool headless) {
  game::register_components();
  ContentErrors errors = install_engine_services(engine, headless);
  // The pause button's key on a keyboard, in the window and in scripts alike.
  bind_key_to_control(engine, "Escape", "pause");
  ContentErrors content = validate_content(content_root());
  // Both read the settings: a problem there is listed once.
  std::erase_if(errors, [&](const ContentError& e) {
    return std::find(content.begin(), content.end(), e) != content.end();
  });
  errors.insert(errors.end(), content.begin(), content.end());
  return errors;
}

}  // namespace vx::app
