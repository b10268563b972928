#pragma once

// The small pieces every synthesised sound is made of.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "catalog.h"
#include "noise.h"

namespace vx::assetgen {

inline constexpr float kRate = static_cast<float>(kSampleRate);
inline constexpr float kTau = 6.28318530718f;

using Samples = std::vector<float>;

inline Samples silence(float seconds) {
  return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}
inline float midi_hz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }
inline float noise(Rng& rng) { return rng.uniform() * 2.0f - 1.0f; }

// Fades the ends so that no sound starts or stops with a click.
inline void fade(Samples& s, float in_seconds, float out_seconds) {
  size_t in = static_cast<size_t>(in_seconds * kRate),
         out = static_cast<size_t>(out_seconds * kRate);
  for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= float(i) / float(in);
  for (size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

inline void normalise(Samples& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  if (top > 0)
    for (float& v : s) v *= peak / top;
}

}  // namespace vx::assetgen
