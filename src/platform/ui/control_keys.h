#pragma once

#include <string>
#include <string_view>

namespace vx {

class Button;
class Engine;
class World;

// The enabled button on an object active in the tree that is bound to `operation`, or null.
Button* button_bound_to(const World& world, std::string_view operation);

// From now on `key` going down clicks the button bound to `operation` as a tap would (nothing
// when there is none or it cannot be clicked): a key that stands for a control on screen.
void bind_key_to_control(Engine& engine, std::string key, std::string operation);

}  // namespace vx
