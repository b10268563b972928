#pragma once

#include "driver/script_parser.h"

namespace vx::driver {

// A script whose first command is `player` may use only what a player can do: input (press,
// tap, walk, steer, key, drag, pinch, scroll, pointer), the app going away and back, the outside
// world's answers (ads, share), starting and killing the game, and looking (expect, until, wait,
// frames, print). The stored keys and the random draws may be set only before the first start.
// Throws a ScriptError naming the first line that reaches into the game; nothing for a script
// that is not in player mode.
void check_player_script(const Script& script);

bool is_player_script(const Script& script);

}  // namespace vx::driver
