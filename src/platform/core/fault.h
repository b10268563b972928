#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vx {

// A run-time fault in game code (null reference, index out of range, division by zero). The
// engine catches it around every callback it makes, logs an error and carries on, so what the
// handler did before the fault stays done and the game goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fault(const std::string& what);

// Records a caught fault: an error line in the log and a count the scenario runner reads.
void report_fault(std::string_view where, std::string_view what);

struct FaultRecord {
  std::string where;
  std::string what;
};
const std::vector<FaultRecord>& faults();
void clear_faults();

// Any other exception that escapes game or engine code is a bug of the engine, not a fault of the
// game: where bugs abort (tests, the sanitizer build), the run stops with its message; in a
// release build it is logged as an engine error and the frame goes on.
void engine_bug(std::string_view where, std::string_view what);
bool engine_bugs_abort();

// Runs fn, catching the faults it throws; returns false when it faulted. `where` names the
// handler: text, or a function that puts the text together, so that paths run every frame build
// no string unless something went wrong.
template <class Where, class Fn>
bool guarded(const Where& where, Fn&& fn) {
  auto name = [&]() -> std::string {
    if constexpr (std::is_invocable_v<const Where&>)
      return where();
    else
      return std::string(where);
  };
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const Fault& f) {
    report_fault(name(), f.what());
  } catch (const std::exception& e) {
    engine_bug(name(), e.what());
  } catch (...) {
    engine_bug(name(), "unknown exception");
  }
  return false;
}

template <class Container>
auto& at(Container& c, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= c.size())
    fault("index " + std::to_string(index) + " out of range (size " + std::to_string(c.size()) +
          ")");
  return c[static_cast<std::size_t>(index)];
}

inline int checked_div(int a, int b) {
  if (b == 0) fault("integer division by zero");
  if (b == -1 && a == -2147483647 - 1) fault("integer division overflow");
  return a / b;
}

}  // namespace vx
