/*
 * Finds buttons by role and lets a key click them. The key's action searches afresh at each press,
 * so buttons enabled after the binding are found too.
 */
#include "platform/ui/control_keys.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_rect.h"

namespace vx {

Button* button_with_role(const World& world, std::string_view role) {
  for (Button* b : Button::enabled_buttons(world))
    if (b->role == role) return b;
  return nullptr;
}

bool within_reach(const World& world, const Button& button) {
  const UiRect* rect = button.object().component<UiRect>();
  if (!rect) return false;
  SceneObject* top = find_top_element(world, rect->screen_rect().center());
  // Climbs from the element hit to its nearest live button: a label inside the button counts as
  // the button, but another button nested in it does not.
  for (const Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
    if (const Button* b = t->object().component<Button>(); b && b->is_live()) return b == &button;
  return false;
}

void bind_key_to_control(Engine& engine, std::string key, std::string role) {
  InputState* input = engine.module<InputState>();
  if (!input) return;
  World& world = engine.world();
  // The world is captured by reference and must outlive the binding.
  input->key_actions().bind(std::move(key), [&world, role = std::move(role)] {
    for (Button* b : Button::enabled_buttons(world))
      if (b->role == role && within_reach(world, *b)) {
        b->click();
        return;
      }
  });
}

}  // namespace vx
