/*
 * Maps raw 64-bit generator outputs onto a range by integer or floating arithmetic, with no state
 * besides the engine passed in.
 */
#include "platform/core/uniform.h"

namespace vx {

std::int64_t uniform_int(RandomEngine& engine, std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  // Unsigned, because the full 64-bit range wraps to a span of 0, and x is then used as drawn.
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  std::uint64_t x = engine();
  if (span != 0) {
    // 2^64 mod span: the low outputs that would give the first values one extra chance.
    const std::uint64_t skip = (0 - span) % span;
    while (x < skip) x = engine();
    x %= span;
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + x);
}

float uniform_real(RandomEngine& engine, float lo, float hi) {
  if (!(hi > lo)) return lo;
  // The top 24 bits fit a float exactly.
  const float unit = static_cast<float>(engine() >> 40) * 0x1.0p-24f;
  return lo + (hi - lo) * unit;
}

double uniform_real(RandomEngine& engine, double lo, double hi) {
  if (!(hi > lo)) return lo;
  const double unit = static_cast<double>(engine() >> 11) * 0x1.0p-53;
  return lo + (hi - lo) * unit;
}

}  // namespace vx
