#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/core/ref.h"

namespace vx {

// Presses of pointer 0 that the interface did not take are cast from the main camera into the
// scene: every component of the object hit hears OnPointerDown, and the release goes to that same
// object (OnPointerUp), wherever the pointer is by then.
class PointerEvents : public Module {
 public:
  void on_phase(Phase phase) override;
  GameObject* pressed() const { return pressed_.get(); }

 private:
  void press(glm::vec2 position);
  void release();

  Ref<GameObject> pressed_;
};

}  // namespace vx
