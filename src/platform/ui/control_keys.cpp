#include "platform/ui/control_keys.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"

namespace vx {

Button* button_bound_to(const World& world, std::string_view operation) {
  for (Button* b : Button::enabled_buttons(world))
    for (const Binding& binding : b->on_click)
      if (binding.operation == operation) return b;
  return nullptr;
}

void bind_key_to_control(Engine& engine, std::string key, std::string operation) {
  InputState* input = engine.module<InputState>();
  if (!input) return;
  World& world = engine.world();
  input->key_actions().bind(std::move(key), [&world, op = std::move(operation)] {
    if (Button* b = button_bound_to(world, op)) b->click();
  });
}

}  // namespace vx
