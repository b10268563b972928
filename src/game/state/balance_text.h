#pragma once

#include <string>

#include "platform/services/prefs.h"

namespace vx::game {

// While the stored progress cannot be read, a balance read is only what this session earned on
// top of nothing: a plain number there would look like lost savings.
inline constexpr const char* kUnknownBalance = "?";

inline std::string balance_text(int coins) {
  return Prefs::values_known() ? std::to_string(coins) : kUnknownBalance;
}

}  // namespace vx::game
