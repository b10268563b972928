/*
 * Casts the view's centre ray each frame and matches the prompt to whether it hits something
 * inside this object's transform.
 */
#include "game/misc/look_prompt.h"

#include "platform/physics/look_ray.h"
#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(LookPrompt)
void LookPrompt::describe(ClassBuilder<LookPrompt>& b) {
  b.field(VX_MEMBER(prompt)).field(VX_MEMBER(max_distance));
}

void LookPrompt::on_frame() {
  RayHit hit;
  const bool looking = LookRay::cast(max_distance, hit) &&
                       hit.object && hit.object->transform().is_inside(transform());
  if (prompt->active_flag() != looking) prompt->set_active(looking);
}

// No frames run while disabled, so a prompt left up would stay.
void LookPrompt::on_disable() {
  if (SceneObject* p = prompt.get()) p->set_active(false);
}
