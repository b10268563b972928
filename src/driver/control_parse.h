#pragma once

#include <cstddef>
#include <vector>

#include "driver/runner_hooks.h"
#include "driver/script_lexer.h"

namespace vx::driver {

// Reads the control at args[at]: `Class.Operation`, `Class.Operation(ARG)`, `#N` after the
// class, the operation or the argument. The class and the operation must be described.
// Throws ScriptError.
Control parse_control(const std::vector<Token>& args, std::size_t at);

}  // namespace vx::driver
