#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Lights up what the middle of the view is on when a control shown acts on it: in walking mode
// the garbage, the tablet or an order under the look ray; at the repair table the piece of the
// device under the crosshair. The crosshair itself is shown only while the player aims (walking,
// or in the repair view), not over a device test or the end of a job. It sits beside the level
// controller and only reads it.
class AimHighlight : public vx::Component {
  VX_CLASS(AimHighlight, vx::Component)

 public:
  float strength = 1;
  vx::Ref<vx::SceneObject> walking;  // the walking controls

  void on_late_frame() override;
  void on_disable() override;

  vx::SceneObject* lit() const { return lit_.get(); }

 private:
  vx::SceneObject* aimed() const;
  void light(vx::SceneObject* target);
  void show_crosshair() const;

  vx::Ref<vx::SceneObject> lit_;
};
