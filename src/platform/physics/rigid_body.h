#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace vx {

class Physics;

// A body the physics moves at each fixed step: gravity and velocities, no collision response.
// Kinematic bodies are moved by code only. Its presence also lets triggers report contacts.
class Rigidbody final : public Component {
  VX_CLASS(Rigidbody, Component)

 public:
  ~Rigidbody() override;

  float mass = 1;
  glm::vec3 velocity{0.0f};         // metres per second
  glm::vec3 angularVelocity{0.0f};  // radians per second about the world axes
  bool isKinematic = false;
  bool useGravity = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;
};

}  // namespace vx
