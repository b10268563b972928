#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/fault.h"

namespace vx {
class Engine;
class PrefsStore;
}  // namespace vx

namespace vx::driver {

// What a feed sees of the run between two lines.
struct RunState {
  Engine* engine = nullptr;  // null before the first start
  // Seconds of the run's clock: the game's real time, going on across restarts (the trace's).
  double now = 0;
  const std::vector<std::string>* trace = nullptr;   // the trace lines so far
  const PrefsStore* store = nullptr;                 // the run's preferences
  const std::vector<FaultRecord>* faults = nullptr;  // caught so far, by every engine of the run
};

// The lines of a script decided while it runs rather than read from a file: each one is asked
// for once the one before has run, so that it can depend on what the game shows then.
class CommandFeed {
 public:
  struct Line {
    std::string text;  // as a script file holds it
    int number = 0;    // its line number, for messages
  };

  virtual ~CommandFeed() = default;
  // The file name messages give the lines.
  virtual std::string file() const = 0;
  // The next line, or nothing at the end.
  virtual std::optional<Line> next(const RunState& run) = 0;
  // Asked after each line has run: why the run fails there (exit 1), or nothing.
  virtual std::optional<std::string> verdict(const RunState&) { return std::nullopt; }
};

}  // namespace vx::driver
