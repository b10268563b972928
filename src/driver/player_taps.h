#pragma once

#include <optional>
#include <string>

#include "driver/player_sight.h"
#include "driver/runner_hooks.h"

namespace vx {
class Button;
}

namespace vx::driver {

class PlayerHands;

// Where a tap would click the button now: its centre, when it is active, interactable and the
// top-most thing there; otherwise why not.
ScreenSpot button_spot(const World& world, Button& button);

// `press`: a tap at the centre of the button bound to the control, through the input and the
// interface's hit test; fails naming what is on top, and when the tap did not click it.
HookResult press_control(PlayerHands& hands, Engine& engine, const Control& control);
// `expect pressable`: whether `press` would click it now; nothing (and why) when the control
// names no button.
std::optional<bool> control_pressable(Engine& engine, const Control& control, std::string& why);

// `tap`: a tap where the target (an interface element, or a scene object's colliders) is seen.
HookResult tap_target(PlayerHands& hands, Engine& engine, SceneObject& target);

}  // namespace vx::driver
