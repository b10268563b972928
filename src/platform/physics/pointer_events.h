#pragma once

#include "platform/core/ref.h"
#include "platform/scene/module.h"
#include "platform/scene/scene_object.h"

namespace vx {

// Presses of pointer 0 that the interface did not take are cast from the main camera into the
// scene: every component of the object hit hears on_pointer_down, and the release goes to that same
// object (on_pointer_up), wherever the pointer is by then.
class PointerEvents : public Module {
 public:
  void on_phase(Phase phase) override;
  Phases phases() const override { return phase_bit(Phase::Pointer); }
  SceneObject* pressed() const { return pressed_.get(); }

 private:
  void press(glm::vec2 position);
  void release();

  Ref<SceneObject> pressed_;
};

}  // namespace vx
