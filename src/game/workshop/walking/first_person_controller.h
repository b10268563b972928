#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/ui_rect.h"

// Walking in the workshop: keys or the on-screen stick move the body, a drag on the walking
// area turns it (yaw on the body, pitch on the eye). The body is a vertical capsule that stops
// at colliders: short rays from its centre along each axis of a step, so walls, tables and
// shelves block it and it slides along them.
class FirstPersonController : public vx::Component {
  VX_CLASS(FirstPersonController, vx::Component)

 public:
  vx::Ref<vx::Transform> eye;
  vx::Ref<vx::DragArea> lookArea;
  vx::Ref<vx::DragArea> joystick;
  vx::Ref<vx::UiRect> joystickKnob;
  float moveSpeed = 2.2f;      // metres per second
  float lookSpeed = 0.15f;     // degrees per dragged pixel
  float joystickRadius = 110;  // pixels of stick travel for full speed
  float radius = 0.3f;         // of the capsule
  float height = 1.8f;
  float eyeHeight = 1.6f;
  float minPitch = -75;
  float maxPitch = 75;

  void on_create() override;
  void on_frame() override;
  void on_disable() override;

  // Turns the view by a drag of `pixels` (x right, y up).
  void look(glm::vec2 pixels);
  // Moves the body by `step` (world units, horizontal), stopping short of colliders.
  void move(glm::vec3 step);
  float pitch() const { return pitch_; }
  // -1..1 on each axis: x right, y forward.
  glm::vec2 stick() const { return stick_; }

 private:
  void level_body();
  glm::vec2 key_direction() const;
  float free_distance(const glm::vec3& direction, float wanted) const;
  void on_stick(vx::DragPhase phase, const vx::PointerEvent& event);
  void place_knob(glm::vec2 offset);

  float pitch_ = 0;
  glm::vec2 stick_{0.0f};
  // The body's rotation when it was last found level; no rotation at first.
  glm::quat level_rotation_{0, 0, 0, 0};
};
