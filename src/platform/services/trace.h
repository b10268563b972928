#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vx {

// One event the game caused outside itself (an ad shown, an address opened, a file written), as
// the scenario runner records it: `<real seconds, 3 decimals> <kind> <details>`.
struct TraceEvent {
  double time = 0;
  std::string kind;
  std::string details;
  std::string line() const;
};

// The outside-event trace. Listeners run one at a time under the trace's lock, in the thread
// that emitted. A listener may emit (the event reaches the listeners at once) but must not log,
// since log sinks emit, nor add or remove listeners.
class Trace {
 public:
  using Listener = std::function<void(const TraceEvent&)>;

  // Stamped with the running engine's real time. Off the main thread (the thread that first
  // emitted or called set_main_thread) the stamp is the last time the main thread saw, because
  // the clock belongs to the main thread.
  static void emit(std::string_view kind, std::string_view details);
  static int add_listener(Listener listener);
  static void remove_listener(int id);
  static void set_main_thread();

  // A string argument as scripts write it: in double quotes, with \" \\ and \n escapes.
  static std::string quote(std::string_view text);
  // A number as details show it: the shortest text that reads back as the same float.
  static std::string number(float value);
};

}  // namespace vx
