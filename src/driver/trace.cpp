/*
 * Forwards trace events to the current log, if there is one; otherwise they are dropped.
 */
#include "driver/trace.h"

#include "driver/script_lexer.h"

namespace vx::driver {
namespace {
// Not owned: nothing here deletes it.
TraceLog* current = nullptr;
}

void set_trace_log(TraceLog* log) { current = log; }

void trace_event(std::string_view kind, std::string_view details) {
  if (current) current->add(kind, details);
}

void trace_scene_load(int build_index, std::string_view name) {
  trace_event("scene", "load " + std::to_string(build_index) + " " + quote(name));
}

}  // namespace vx::driver
