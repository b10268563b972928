/*
 * Formats a date and time with strftime, taken from the machine's local clock or, when the current
 * engine's state says so, from a fixed start plus that engine's clock.
 */
#include "platform/services/local_time.h"

#include <ctime>

#include "platform/scene/engine.h"

namespace vx {
namespace {

// Whether the run reads the fixed calendar.
struct FixedCalendar {
  bool on = false;
};

constexpr std::time_t kFixedStart = 1767268800;  // 2026-01-01 12:00:00 UTC

}  // namespace

void use_fixed_calendar(Engine& engine, bool fixed) { engine.state<FixedCalendar>().on = fixed; }

std::string local_time_text(const char* pattern) {
  std::tm when{};
  Engine* engine = Engine::current_or_null();
  if (engine && engine->state<FixedCalendar>().on) {
    const auto seconds = static_cast<std::time_t>(engine->clock().real_time());
    const std::time_t at = kFixedStart + seconds;
    gmtime_r(&at, &when);
  } else {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &when);
  }
  char text[128];
  // A result that does not fit, with its ending zero, in 128 bytes makes strftime return 0, and
  // the text is then empty.
  const std::size_t n = std::strftime(text, sizeof text, pattern, &when);
  return std::string(text, n);
}

}  // namespace vx
