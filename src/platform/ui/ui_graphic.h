#pragma once

#include "platform/scene/component.h"
#include "platform/core/value.h"

namespace vx {

// What the interface draws (images, text labels). A graphic with raycastTarget blocks the
// pointer: it takes presses and hides what lies behind it.
class Graphic : public Component {
  VX_CLASS(Graphic, Component)

 public:
  ~Graphic() override = 0;

  Color color = Color::white();
  bool raycastTarget = true;
};

}  // namespace vx
