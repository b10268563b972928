/*
 * Compares the look ray's hit with a tag and a distance each frame, switching the prompt only when
 * the answer changes.
 */
#include "game/misc/reach_prompt.h"

#include "platform/physics/look_ray.h"

using namespace vx;

VX_DEFINE_CLASS(ReachPrompt)
void ReachPrompt::describe(ClassBuilder<ReachPrompt>& b) {
  b.field(VX_MEMBER(prompt))
      .field(VX_MEMBER(tag))
      .field(VX_MEMBER(reach))
      .within(0, LookRay::kReach)
      .field(VX_MEMBER(sight))
      .within(0, LookRay::kReach);
}

void ReachPrompt::on_frame() {
  RayHit hit;
  // With reach 3 and sight 20, a tagged object at 5 shows the prompt; at exactly 3 it does not.
  const bool far =
      LookRay::cast(sight, hit) && hit.object && hit.object->has_tag(tag) && hit.distance > reach;
  if (prompt->active_flag() != far) prompt->set_active(far);
}

void ReachPrompt::on_disable() {
  if (SceneObject* p = prompt.get()) p->set_active(false);
}
