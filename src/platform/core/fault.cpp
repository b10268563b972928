/*
 * Throws faults and keeps a list of the reported ones; guarded sends a caught Fault to
 * report_fault and other exceptions to engine_bug.
 */
#include "platform/core/fault.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace vx {
namespace {
std::vector<FaultRecord>& fault_list() {
  static std::vector<FaultRecord> list;
  return list;
}
}  // namespace

void fault(const std::string& what) { throw Fault(what); }

void report_fault(std::string_view where, std::string_view what) {
  // Copies both texts, since guarded passes a temporary string as where.
  fault_list().push_back({std::string(where), std::string(what)});
  log::error("fault in " + std::string(where) + ": " + std::string(what));
}

bool engine_bugs_abort() {
#ifdef VX_ENGINE_BUGS_ABORT
  return true;
#else
  return false;
#endif
}

void engine_bug(std::string_view where, std::string_view what) {
  log::error("engine error in " + std::string(where) + ": " + std::string(what));
  // Logging comes first because abort never returns.
  if (engine_bugs_abort()) std::abort();
}

// Refers to the live list, so later reports and clear_faults show through it.
const std::vector<FaultRecord>& faults() { return fault_list(); }
void clear_faults() { fault_list().clear(); }

}  // namespace vx
