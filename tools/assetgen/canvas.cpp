/*
 * Rasterises shapes into a float buffer. A paint is a function from a pixel's centre to a colour;
 * fill asks it only where the shape has coverage and blends the result over the buffer, while
 * set_each overwrites every pixel. Both store colour multiplied by alpha, and rgba8 divides it out
 * again.
 */
#include "canvas.h"

#include <cmath>

namespace vx::assetgen {

Paint solid(Color c) {
  return [c](V2) { return c; };
}

Paint linear(V2 from, Color a, V2 to, Color b) {
  // Projects p onto the axis: from y 10 to 30, a point at 15 gives 0.25. The two ends must differ,
  // or the division is by zero.
  V2 axis = to - from;
  float len2 = dot(axis, axis);
  return [=](V2 p) { return mix(a, b, clamp01(dot(p - from, axis) / len2)); };
}

Paint radial(V2 centre, float radius, Color inner, Color outer) {
  return [=](V2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width * height) * 4, 0.0f) {}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
  float pad = softness + 1.0f;
  int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x0 - pad)));
  int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y0 - pad)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.x1 + pad)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.y1 + pad)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      V2 p{x + 0.5f, y + 0.5f};
      // Coverage is one half on the edge and reaches zero at half the softness outside it, 4
      // pixels for 8, well within the pad. Softness must be above zero.
      float cover = clamp01(0.5f - shape.distance(p) / softness);
      if (cover <= 0.0f) continue;
      Color c = paint(p);
      float a = clamp01(c.a * cover);
      float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
      d[0] = c.r * a + d[0] * (1 - a);
      d[1] = c.g * a + d[1] * (1 - a);
      d[2] = c.b * a + d[2] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
  }
}

void Canvas::set_each(const std::function<Color(int, int)>& colour_at) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Color c = colour_at(x, y);
      float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
      float a = clamp01(c.a);
      d[0] = clamp01(c.r) * a;
      d[1] = clamp01(c.g) * a;
      d[2] = clamp01(c.b) * a;
      d[3] = a;
    }
  }
}

std::vector<std::uint8_t> Canvas::rgba8() const {
  std::vector<std::uint8_t> out(px_.size());
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < px_.size(); i += 4) {
    float a = px_[i + 3];
    // Fully transparent pixels come out black instead of dividing by zero.
    float inv = a > 1e-6f ? 1.0f / a : 0.0f;
    out[i] = byte(px_[i] * inv);
    out[i + 1] = byte(px_[i + 1] * inv);
    out[i + 2] = byte(px_[i + 2] * inv);
    out[i + 3] = byte(a);
  }
  return out;
}

}  // namespace vx::assetgen
