#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/ui/drag_area.h"

// On the device: a drag in rotate mode turns it about the world's up and right axes, and
// the completion view turns it back to its rest rotation.
class ObjectTransform : public vx::Component {
  VX_CLASS(ObjectTransform, vx::Component)

 public:
  float rotSpeed = 3;
  vx::Ref<vx::DragArea> FixedjoyStc;  // the walking stick; kept, not read
  float smooth = 50;
  glm::vec3 InitialRoattion{0.0f};

  void on_create() override;
  void on_frame() override;
  void ResetRoation();
};
