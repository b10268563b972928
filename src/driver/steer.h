#pragma once

#include "driver/runner_hooks.h"

namespace vx::driver {

class PlayerHands;

// In the repair view, drags (and, when they stall, a pinch and the wheel) on the view's drag
// area, in the view mode the player has chosen, until the aim ray rests on the target. The hands
// feel their way: they try a small drag each way, keep what brought the target nearer the aim
// (fewer degrees off it when some of it is in sight, nearer the eye while it is hidden) and undo
// the rest. They never move the view or the device by themselves. Fails naming what the aim is
// on when time runs out.
HookResult steer_to(PlayerHands& hands, Engine& engine, SceneObject& target,
                    const SteerControls& controls, int max_frames);

}  // namespace vx::driver
