#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "driver/command_feed.h"
#include "driver/runner_hooks.h"

namespace vx::driver {

struct RunnerOptions {
  std::filesystem::path script;
  std::filesystem::path data_dir;  // empty: a fresh temporary folder, removed at the end
  std::uint64_t seed = 0;
  std::filesystem::path trace;  // empty: standard output (with a feed: nowhere)
  std::filesystem::path shots;  // the folder of `shot NAME` pictures; empty: none are written
  // When set, what the screen shows when the run ends is written there as a PNG.
  std::filesystem::path screenshot;
  // When set, the lines come from the feed as the run goes, not from the script file.
  CommandFeed* feed = nullptr;
};

// The preferences store's file in the data folder.
inline constexpr const char* kPrefsFileName = "prefs.sqlite";

// Runs a scenario script headless. Returns 0 when every command ran and every expectation held,
// 1 when an expectation failed (or a fault guard was hit without `allow faults`), 2 when the
// script or the content is wrong. Messages go to standard error, the last one
// "N passed, N failed".
// The hooks wire the runner to the game; messages go to the stream.
int run_script(const RunnerOptions& options, const RunnerHooks& hooks, std::ostream& messages);

}  // namespace vx::driver
