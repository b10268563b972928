/*
 * Converts and blends colours channel by channel; nothing is clamped except the share of white
 * that shade mixes in.
 */
#include "geometry.h"

namespace vx::assetgen {

Color hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
          alpha};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color shade(Color c, float factor) {
  if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  // A factor of 1.25 mixes in a quarter of white; 2 or more gives plain white.
  return mix(c, Color{1, 1, 1, c.a}, clamp01(factor - 1.0f));
}

Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace vx::assetgen
