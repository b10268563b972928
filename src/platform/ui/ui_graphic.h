#pragma once

#include "platform/core/value.h"
#include "platform/scene/component.h"

namespace vx {

// What the interface draws (images, text labels). A graphic with blocks_pointer blocks the
// pointer: it takes presses and hides what lies behind it.
class UiGraphic : public Component {
  VX_CLASS(UiGraphic, Component)

 public:
  ~UiGraphic() override = 0;

  Color color = Color::white();
  bool blocks_pointer = true;
};

}  // namespace vx
