/*
 * Runs a button's click and keeps a list of enabled buttons in the engine's state. Enabling and
 * disabling edit that list, and enabled_buttons filters it into a new vector, so a caller can
 * click while looping over the result even if the click disables buttons.
 */
#include "platform/ui/button.h"

#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace vx {
namespace {
// A run's enabled buttons, in the order they were enabled.
struct EnabledButtons {
  std::vector<Button*> list;
};
}  // namespace

VX_DEFINE_CLASS(Button)
void Button::describe(ClassBuilder<Button>& b) {
  b.unique();
  b.field(VX_MEMBER(interactable))
      .field(VX_MEMBER(target_image), kSerialized | kOptional)
      .field(VX_MEMBER(normal_color))
      .field(VX_MEMBER(disabled_color))
      .field(VX_MEMBER(on_click))
      .field(VX_MEMBER(role))
      .op(VX_MEMBER(press))
      .op("click", &Button::click_op);
}

void Button::press() {
  fire_bindings(on_click, "click " + name());
  // Copied after the bindings ran, so listeners they added take part in this click. What a
  // listener itself adds or removes counts from the next press.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) guarded([&] { return "click " + name(); }, listener);
}

bool Button::can_click() const { return interactable && is_live() && object().active_in_tree(); }

bool Button::click() {
  if (!can_click()) return false;
  press();
  return true;
}

void Button::on_enable() { engine().state<EnabledButtons>().list.push_back(this); }

void Button::on_disable() { std::erase(engine().state<EnabledButtons>().list, this); }

std::vector<Button*> Button::enabled_buttons(const World& world) {
  std::vector<Button*> out;
  for (Button* b : world.engine().state<EnabledButtons>().list)
    if (b->is_live()) out.push_back(b);
  return out;
}

}  // namespace vx
