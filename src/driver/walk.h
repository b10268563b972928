#pragma once

#include "driver/runner_hooks.h"

namespace vx::driver {

class PlayerHands;

// Walks with the walking controls, as hands on them would, until the look ray rests on the
// target within the look distance: look drags on the look area turn the view toward the target,
// the forward key walks once the view faces it, the side keys try to get past what blocks the
// way. It re-plans every frame from what the view shows and never places the player or the view.
// Fails with where the player got stuck (blocked, out of time).
HookResult walk_to(PlayerHands& hands, Engine& engine, SceneObject& target,
                   const WalkControls& controls, int max_frames);

}  // namespace vx::driver
