#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace vx {

class Physics;

// A body the physics moves at each fixed step: gravity and velocities, no collision response.
// Kinematic bodies are moved by code only. Its presence also lets triggers report contacts.
class RigidBody final : public Component {
  VX_CLASS(RigidBody, Component)

 public:
  ~RigidBody() override;

  float mass = 1;
  glm::vec3 velocity{0.0f};          // metres per second
  glm::vec3 angular_velocity{0.0f};  // radians per second about the world axes
  bool kinematic = false;
  bool affected_by_gravity = true;

  void on_enable() override;
  void on_disable() override;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;
};

}  // namespace vx
