// The faults a run's guards catch are the run's: core declares report_fault and faults()
// (core/fault.h), the engine keeps them, so a new engine starts with none.

#include <string>
#include <vector>

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace vx {
namespace {

struct RunFaults {
  std::vector<FaultRecord> list;
};

std::vector<FaultRecord>& fault_list() {
  if (Engine* e = Engine::current_or_null()) return e->state<RunFaults>().list;
  static std::vector<FaultRecord> outside;  // caught while no engine runs (a check, a test)
  return outside;
}

}  // namespace

void report_fault(std::string_view where, std::string_view what) {
  fault_list().push_back({std::string(where), std::string(what)});
  log::error("fault in " + std::string(where) + ": " + std::string(what));
}

const std::vector<FaultRecord>& faults() { return fault_list(); }
void clear_faults() { fault_list().clear(); }

}  // namespace vx
