#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/class_info.h"
#include "platform/core/fault.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"

namespace vx {

// Runs fn under the fault guard on behalf of c; a fault is reported as "<class>.<what>". `what`
// is text of any kind, only turned into a string when something faulted.
template <class What, class Fn>
bool guarded_call(const Component& c, const What& what, Fn&& fn) {
  return guarded([&] { return c.class_info().name + "." + std::string(what); },
                 std::forward<Fn>(fn));
}

// Runs a described operation of c; a routine it returns is started on c. Faults pass through.
inline void run_and_start(Component& c, const OpDesc& op, std::span<const Value> args) {
  std::optional<Routine> routine = op.run(c, args);
  if (routine && routine->valid()) c.start_routine(std::move(*routine));
}

// The same under the fault guard, reported as "<class>.<operation>"; false when it faulted.
inline bool run_operation(Component& c, const OpDesc& op, std::span<const Value> args) {
  return guarded_call(c, op.name, [&] { run_and_start(c, op, args); });
}

}  // namespace vx
