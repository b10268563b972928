/*
 * Formats the time from one of two clocks: the system's in local time, or a fixed start advanced
 * by the engine's clock and read as UTC, so that the machine's time zone has no effect.
 */
#include "platform/services/local_time.h"

#include <ctime>

#include "platform/scene/engine.h"

namespace vx {
namespace {

bool& fixed_calendar() {
  static bool fixed = false;
  return fixed;
}

constexpr std::time_t kFixedStart = 1767268800;  // 2026-01-01 12:00:00 UTC

}  // namespace

void use_fixed_calendar(bool fixed) { fixed_calendar() = fixed; }

std::string local_time_text(const char* pattern) {
  std::tm when{};
  if (fixed_calendar()) {
    Engine* engine = Engine::current_or_null();
    // Fractions are dropped: 90.7 seconds gives 12:01:30. Without an engine the time stays at
    // noon.
    const auto seconds = engine ? static_cast<std::time_t>(engine->clock().real_time()) : 0;
    const std::time_t at = kFixedStart + seconds;
    gmtime_r(&at, &when);
  } else {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &when);
  }
  char text[128];
  // strftime returns 0 when the text does not fit in the buffer, so the result is then empty.
  const std::size_t n = std::strftime(text, sizeof text, pattern, &when);
  return std::string(text, n);
}

}  // namespace vx
