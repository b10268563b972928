#include "platform/ui/button.h"

#include "platform/core/fault.h"
#include "platform/scene/scene_object.h"

namespace vx {
namespace {
// Handles, because a killed world drops its objects without OnDisable.
std::vector<Ref<Button>>& enabled_list() {
  static std::vector<Ref<Button>> list;
  return list;
}
}  // namespace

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
  const auto listeners = listeners_;
  for (const auto& listener : listeners) guarded([&] { return "click " + name(); }, listener);
}

bool Button::can_click() const {
  return interactable && is_active_and_enabled() && game_object().active_in_hierarchy();
}

bool Button::click() {
  if (!can_click()) return false;
  press();
  return true;
}

void Button::OnEnable() { enabled_list().push_back(this); }

void Button::OnDisable() {
  std::erase_if(enabled_list(), [this](const Ref<Button>& r) { return !r || r.get() == this; });
}

std::vector<Button*> Button::enabled_buttons(const World& world) {
  std::erase_if(enabled_list(), [](const Ref<Button>& r) { return !r; });
  std::vector<Button*> out;
  for (const Ref<Button>& r : enabled_list())
    if (Button* b = r.get(); &b->game_object().world() == &world && b->is_active_and_enabled())
      out.push_back(b);
  return out;
}

}  // namespace vx
