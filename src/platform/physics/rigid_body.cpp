/*
 * Enters a body in the current physics while it is enabled; physics_ is null whenever it is
 * unlisted.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"

namespace vx {

VX_DEFINE_CLASS(RigidBody)
void RigidBody::describe(ClassBuilder<RigidBody>& b) {
  b.unique();
  b.field(VX_MEMBER(mass))
      .field(VX_MEMBER(velocity))
      .field(VX_MEMBER(angular_velocity))
      .field(VX_MEMBER(kinematic))
      .field(VX_MEMBER(affected_by_gravity));
}

RigidBody::~RigidBody() {
  // Still set if on_disable never ran; bodies_ would then keep a dangling pointer.
  if (physics_) physics_->remove(*this);
}

void RigidBody::on_enable() {
  // A body listed twice, say after adopt, would be moved twice each step.
  if (Physics* p = Physics::current(); p && !physics_) p->add(*this);
}

void RigidBody::on_disable() {
  if (physics_) physics_->remove(*this);
}

}  // namespace vx
