#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "driver/runner_hooks.h"

namespace vx::driver {

struct MonkeyOptions {
  double seconds = 60;  // of the game's clock (headless: frames run times 1/60 s)
  std::uint64_t seed = 0;
  std::filesystem::path script_out;  // empty: monkey-SEED.vs in the current folder
  std::filesystem::path trace;       // empty: none
  std::filesystem::path data_dir;    // empty: a fresh temporary folder
  std::string scene;                 // where it starts and restarts; empty: scene 0
  std::filesystem::path screenshot;  // the screen when it stops, as a PNG; empty: none
};

// How long nothing the player does may change the screen before the run counts as locked.
inline constexpr double kSoftLockSeconds = 20;

// Plays the game headless as a random player for the given seconds, with the player's input only
// (taps, drags, pinches, the wheel, keys, walking and steering, the app going away and back, the
// outside world's answers, restarts), and writes everything it does, line by line as it goes, as
// a player-mode script that replays the same run with the same seed. Stops with exit code 1 on a
// fault guard hit, an error line in the log, a soft lock or a crash; 2 when it could not run.
// Messages, and a summary of what it did, go to `messages`.
int run_monkey(const MonkeyOptions& options, const RunnerHooks& hooks, std::ostream& messages);

}  // namespace vx::driver
