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

  void on_late_frame() override;
};

}  // namespace vx
