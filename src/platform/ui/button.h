#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/ui_binding.h"

namespace vx {

class World;

// Clicked by a press and release over it (see ui_module.h). The renderer multiplies the target
// graphic's colour by tint(): normal_color, or disabled_color when not interactable.
class Button : public Component {
  VX_CLASS(Button, Component)

 public:
  bool interactable = true;
  Ref<Image> target_image;
  Color normal_color = Color::white();
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<Binding> on_click;
  // What the control stands for ("pause"), given by content: keys and backends find a control by
  // its role, never by the operation it happens to call.
  std::string role;

  // Code listeners run after the authored bindings; they are not copied with templates.
  void add_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void remove_all_listeners() { listeners_.clear(); }

  // Fires the click whatever the button's state: bindings in order, then code listeners.
  void press();
  // A click as the pointer makes it: only on an active, enabled, interactable button.
  bool click();
  bool can_click() const;
  Color tint() const { return interactable ? normal_color : disabled_color; }

  // The world's enabled buttons on objects active in the tree, in no particular order.
  static std::vector<Button*> enabled_buttons(const World& world);

  void on_enable() override;
  void on_disable() override;

 private:
  void click_op() { click(); }
  std::vector<std::function<void()>> listeners_;
};

}  // namespace vx
