#pragma once

namespace vx {

class Engine;

// Tries the bound store's waiting changes again every `interval` seconds of real time, so that
// they reach the file soon after it takes writes again even while the player changes nothing.
void install_prefs_retry(Engine& engine, double interval = 3.0);

}  // namespace vx
