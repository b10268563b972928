#pragma once

#include <string>
#include <string_view>

namespace vx {

class Button;
class Engine;
class World;

// The enabled button on an object active in the tree whose role is `role`, or null.
Button* button_with_role(const World& world, std::string_view role);

// Whether a tap at the middle of the button would reach it: nothing that takes presses is drawn
// over it there (a pop-up that must be answered first covers the screen).
bool within_reach(const World& world, const Button& button);

// From now on `key` going down clicks the button of that role as a tap would (nothing when there
// is none, it cannot be clicked, or it is out of a tap's reach): a key that stands for a control
// on screen, so a pause asked for under a pop-up that waits for an answer is quietly refused.
void bind_key_to_control(Engine& engine, std::string key, std::string role);

}  // namespace vx
