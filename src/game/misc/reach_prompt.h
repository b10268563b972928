#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Shows a prompt while the centre of the view rests on an object of a tag that is in sight but
// beyond reach, where the control that acts on it does not come up: what the player must do
// first ("COME CLOSER TO CLEAN"), rather than nothing at all.
class ReachPrompt : public vx::Component {
  VX_CLASS(ReachPrompt, vx::Component)

 public:
  vx::Ref<vx::SceneObject> prompt;
  std::string tag;
  float reach = 3;   // as far as the control's own look goes
  float sight = 20;  // farther than this, the object is too far to be pointed out

  void on_frame() override;
  void on_disable() override;
};
