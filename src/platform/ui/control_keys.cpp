#include "platform/ui/control_keys.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"

namespace vx {

Button* button_with_role(const World& world, std::string_view role) {
  for (Button* b : Button::enabled_buttons(world))
    if (b->role == role) return b;
  return nullptr;
}

void bind_key_to_control(Engine& engine, std::string key, std::string role) {
  InputState* input = engine.module<InputState>();
  if (!input) return;
  World& world = engine.world();
  input->key_actions().bind(std::move(key), [&world, role = std::move(role)] {
    if (Button* b = button_with_role(world, role)) b->click();
  });
}

}  // namespace vx
