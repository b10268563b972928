/*
 * Keeps two ways to fire a button: click() goes through can_click() first, while press() checks
 * nothing and runs the serialized bindings before the listeners added in code.
 */
#include "platform/button.h"

#include "platform/fault.h"

namespace vx {

VX_DEFINE_CLASS(Button)
void Button::describe(ClassBuilder<Button>& b) {
  b.field("interactable", &Button::interactable)
      .field("targetGraphic", &Button::targetGraphic, kSerialized | kOptional)
      .field("normalColor", &Button::normalColor)
      .field("disabledColor", &Button::disabledColor)
      .field("onClick", &Button::onClick)
      .op("press", &Button::press)
      .op("click", &Button::click_op);
}

void Button::press() {
  invoke_bindings(onClick, "click " + name());
  // Iterates over a copy, so a listener that adds or removes listeners cannot invalidate the loop.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) guarded("click " + name(), listener);
}

bool Button::can_click() const {
  return interactable && is_active_and_enabled() && game_object().active_in_hierarchy();
}

bool Button::click() {
  if (!can_click()) return false;
  press();
  return true;
}

}  // namespace vx
