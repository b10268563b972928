#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/runner_hooks.h"

namespace vx {
class Button;
class World;
}  // namespace vx

namespace vx::driver {

// The buttons in scene order bound to the control's operation (with its argument when given).
std::vector<Button*> find_buttons(const World& world, const Control& control);

// The one button a control names. Several bound to the operation are fine when exactly one of
// them can be pressed now (a list of rows, one shown); why_not_now says why one cannot (empty
// when it can).
struct ControlPick {
  Button* button = nullptr;
  std::string why_not;
  bool script_error = false;  // the control names no button, or not one: the script is wrong
};
ControlPick pick_button(const World& world, const Control& control,
                        const std::function<std::string(Button&)>& why_not_now);

}  // namespace vx::driver
