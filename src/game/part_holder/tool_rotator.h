#pragma once

#include <glm/glm.hpp>

#include "platform/core/routine.h"
#include "platform/scene/component.h"

// Spins its object for RotTime seconds each time the object is activated, by RotationAxis
// degrees about its own axes in every frame of the spin.
class ToolRotator : public vx::Component {
  VX_CLASS(ToolRotator, vx::Component)

 public:
  float RotTime = 0;
  glm::vec3 RotationAxis{0.0f};
  bool doRoate = false;

  void on_enable() override;
  void on_frame() override;

 private:
  vx::Routine ToolRoatate();
};
