#pragma once

// Things that move by themselves once set up in a scene: the tween component, the timeline player
// and the animator with its bool parameters. It needs the scene (tweens, the clock) and the core's
// reflection (the records of its tracks); it draws nothing itself.

namespace vx {

// Registers the tween component, the timeline player and the animator.
void register_animation_classes();

}  // namespace vx
