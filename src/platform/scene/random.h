#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/core/uniform.h"

namespace vx {

// The game's one random source, seeded by --seed. Scripts may force the next draws.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }

  // An int in [min, max); min when the range is empty.
  int between(int min, int max);
  float between(float min, float max);  // [min, max]

  void force_next(int value) { forced_.push_back(value); }
  void clear_forced() { forced_.clear(); }
  std::size_t forced_left() const { return forced_.size(); }
  // Told when a forced value lies outside the range of the draw it was meant for.
  void on_forced_error(std::function<void(const std::string&)> fn) {
    forced_error_ = std::move(fn);
  }

 private:
  RandomEngine engine_;
  std::deque<int> forced_;
  std::function<void(const std::string&)> forced_error_;
};

struct Random {
  static int between(int min, int max);
  static float between(float min, float max);
};

}  // namespace vx
