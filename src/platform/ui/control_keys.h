#pragma once

#include <string>
#include <string_view>

namespace vx {

class Button;
class Engine;
class World;

// The enabled button on an object active in the tree whose role is `role`, or null.
Button* button_with_role(const World& world, std::string_view role);

// From now on `key` going down clicks the button of that role as a tap would (nothing when there
// is none or it cannot be clicked): a key that stands for a control on screen.
void bind_key_to_control(Engine& engine, std::string key, std::string role);

}  // namespace vx
