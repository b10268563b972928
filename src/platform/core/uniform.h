#pragma once

#include <cstdint>
#include <random>

namespace vx {

// Uniform draws from the engine's generator. The standard distributions are left to each C++
// library to define, and libstdc++ and libc++ map the same generator output to different numbers;
// these are the engine's own, so a seed gives the same game on every build.
using RandomEngine = std::mt19937_64;

// An integer in [lo, hi], every value equally likely (draws that would favour some are redrawn).
// lo when hi < lo.
std::int64_t uniform_int(RandomEngine& engine, std::int64_t lo, std::int64_t hi);
// A number in [lo, hi) on a grid of 2^-24 (float) or 2^-53 (double) of the span, which rounding
// may carry up to hi itself; lo when the span is empty.
float uniform_real(RandomEngine& engine, float lo, float hi);
double uniform_real(RandomEngine& engine, double lo, double hi);

}  // namespace vx
