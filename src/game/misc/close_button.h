#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Lets a control hide a panel: buttons bind to component operations, and hiding an object is
// not one.
class CloseButton : public vx::Component {
  VX_CLASS(CloseButton, vx::Component)

 public:
  vx::Ref<vx::SceneObject> target;

  void Close();
};
