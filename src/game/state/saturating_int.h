#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Counts the game keeps in the store (coins, hints, wins) come back from disk as any int a
// tampered file holds; adding to one stops at the limits of a stored int instead of wrapping.
namespace vx::game {

constexpr int saturating_add(int value, int delta) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace vx::game
