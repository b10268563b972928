#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Names the joystick a following camera would read; the camera follows nothing.
class cameraFollow : public vx::Component {
  VX_CLASS(cameraFollow, vx::Component)

 public:
  vx::Ref<vx::SceneObject> joystick;
};
