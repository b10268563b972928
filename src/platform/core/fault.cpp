/*
 * Throws game faults as exceptions and logs engine bugs, then aborts if the build defines
 * VX_ENGINE_BUGS_ABORT or returns to the caller.
 */
#include "platform/core/fault.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace vx {

void fault(const std::string& what) { throw Fault(what); }

bool engine_bugs_abort() {
#ifdef VX_ENGINE_BUGS_ABORT
  return true;
#else
  return false;
#endif
}

void engine_bug(std::string_view where, std::string_view what) {
  log::error("engine error in " + std::string(where) + ": " + std::string(what));
  if (engine_bugs_abort()) std::abort();
}

}  // namespace vx
