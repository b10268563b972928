#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"

// Turns its object by RotationAxis degrees about its own axes in every frame.
class fan_rotate : public vx::Component {
  VX_CLASS(fan_rotate, vx::Component)

 public:
  glm::vec3 RotationAxis{0.0f};

  void on_frame() override;
};
