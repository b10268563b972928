#pragma once

#include "driver/runner_hooks.h"

namespace vx::app {

// What the scenario runner needs of the game: the boot, and the commands that act through the
// interface, the input and the outside services.
driver::RunnerHooks make_runner_hooks();

}  // namespace vx::app
