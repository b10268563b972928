/*
 * Hands the descriptors of the animation components to the registry in one loop; a further
 * component needs its descriptor in that list.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/animation/tween_component.h"
#include "platform/core/class_info.h"

namespace vx {

void register_animation_classes() {
  for (const ClassInfo* c :
       {&TweenComponent::class_desc(), &TimelinePlayer::class_desc(), &Animator::class_desc()})
    ClassRegistry::add(*c);
}

}  // namespace vx
