#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Shows a control while the centre of the view rests on this object from close by, the way the
// workshop offers its interaction control at the tablet and the orders.
class LookPrompt : public vx::Component {
  VX_CLASS(LookPrompt, vx::Component)

 public:
  vx::Ref<vx::SceneObject> prompt;
  float max_distance = 3;

  void on_frame() override;
  void on_disable() override;
};
