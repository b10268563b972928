/*
 * Supplies the points, bounding boxes, colours and small inline maths that the drawing code is
 * built from. Everything is a plain value that is passed and returned by copy.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace vx::assetgen {

inline constexpr float kPi = 3.14159265358979f;

struct V2 {
  float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float length(V2 a) { return std::sqrt(dot(a, a)); }
// A positive angle turns x towards y, which is clockwise with y down: (1, 0) by kPi / 2 becomes
// (0, 1).
inline V2 rotated(V2 a, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline Box grown(Box b, float r) { return {b.x0 - r, b.y0 - r, b.x1 + r, b.y1 + r}; }
// A default Box is the point (0, 0), not an empty set, so merging with one stretches the result to
// the origin.
inline Box merged(Box a, Box b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Straight (not premultiplied) colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};
Color hex(unsigned rgb, float alpha = 1.0f);
Color mix(Color a, Color b, float t);
Color shade(Color c, float factor);  // factor < 1 darkens, > 1 lightens towards white
Color with_alpha(Color c, float a);

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// e0 and e1 must differ, since their distance is the divisor.
inline float smoothstep(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

}  // namespace vx::assetgen
