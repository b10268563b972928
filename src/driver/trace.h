#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::driver {

// The trace of outside events: "<real seconds, 3 decimals> <kind> <details>", one per line.
// Services report into the running script's trace through trace_event; outside a run it is a
// no-op. Details quote texts with quote() (script_lexer.h) so that scripts can match them.
void trace_event(std::string_view kind, std::string_view details);

// "scene load INDEX "NAME"", for the scene loader's hook.
void trace_scene_load(int build_index, std::string_view name);

class TraceLog {
 public:
  virtual ~TraceLog() = default;
  virtual void add(std::string_view kind, std::string_view details) = 0;
};
// The run's trace; the runner sets and clears it.
void set_trace_log(TraceLog* log);

}  // namespace vx::driver
