#include "platform/ui/button.h"

#include "platform/core/fault.h"
#include "platform/scene/scene_object.h"

namespace vx {
namespace {
// Handles, because a killed world drops its objects without on_disable.
std::vector<Ref<Button>>& enabled_list() {
  static std::vector<Ref<Button>> list;
  return list;
}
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
  const auto listeners = listeners_;
  for (const auto& listener : listeners) guarded([&] { return "click " + name(); }, listener);
}

bool Button::can_click() const { return interactable && is_live() && object().active_in_tree(); }

bool Button::click() {
  if (!can_click()) return false;
  press();
  return true;
}

void Button::on_enable() { enabled_list().push_back(this); }

void Button::on_disable() {
  std::erase_if(enabled_list(), [this](const Ref<Button>& r) { return !r || r.get() == this; });
}

std::vector<Button*> Button::enabled_buttons(const World& world) {
  std::erase_if(enabled_list(), [](const Ref<Button>& r) { return !r; });
  std::vector<Button*> out;
  for (const Ref<Button>& r : enabled_list())
    if (Button* b = r.get(); &b->object().world() == &world && b->is_live()) out.push_back(b);
  return out;
}

}  // namespace vx
