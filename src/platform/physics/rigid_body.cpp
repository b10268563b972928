#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"

namespace vx {

VX_DEFINE_CLASS(Rigidbody)
void Rigidbody::describe(ClassBuilder<Rigidbody>& b) {
  b.field("mass", &Rigidbody::mass)
      .field("velocity", &Rigidbody::velocity)
      .field("angularVelocity", &Rigidbody::angularVelocity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("useGravity", &Rigidbody::useGravity);
}

Rigidbody::~Rigidbody() {
  if (physics_) physics_->remove(*this);
}

void Rigidbody::OnEnable() {
  if (Physics* p = Physics::current(); p && !physics_) p->add(*this);
}

void Rigidbody::OnDisable() {
  if (physics_) physics_->remove(*this);
}

}  // namespace vx
