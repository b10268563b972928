#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"

namespace vx {

VX_DEFINE_CLASS(RigidBody)
void RigidBody::describe(ClassBuilder<RigidBody>& b) {
  b.field("mass", &RigidBody::mass)
      .field("velocity", &RigidBody::velocity)
      .field("angular_velocity", &RigidBody::angular_velocity)
      .field("kinematic", &RigidBody::kinematic)
      .field("affected_by_gravity", &RigidBody::affected_by_gravity);
}

RigidBody::~RigidBody() {
  if (physics_) physics_->remove(*this);
}

void RigidBody::on_enable() {
  if (Physics* p = Physics::current(); p && !physics_) p->add(*this);
}

void RigidBody::on_disable() {
  if (physics_) physics_->remove(*this);
}

}  // namespace vx
