#pragma once

#include "platform/scene/component.h"

namespace vx {

// Stacks the active child rectangles of its object from the top down, in sibling order, so
// rows added at run time (copies of a template) line up instead of landing on one spot. Each
// child keeps its anchors, pivot and size; only its anchored position's y is set.
class VerticalLayout : public Component {
  VX_CLASS(VerticalLayout, Component)

 public:
  float padding_top = 0;
  float spacing = 0;

  // Also as it comes on screen, so that rows switched on while it was hidden show in place at once.
  void on_enable() override;
  void on_late_frame() override;

 private:
  void lay_out();
};

}  // namespace vx
