#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry.h"
#include "shape.h"

namespace vx::assetgen {

using Paint = std::function<Color(V2)>;

Paint solid(Color c);
Paint linear(V2 from, Color a, V2 to, Color b);
Paint radial(V2 centre, float radius, Color inner, Color outer);

// A picture being drawn: premultiplied floating-point RGBA, transparent when made.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the shape over what is there; `softness` widens the edge, in pixels (shadows, glows).
  void fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
  void fill(const Shape& shape, Color c, float softness = 1.0f) { fill(shape, solid(c), softness); }
  // Replaces every pixel (tileable textures are computed per pixel).
  void set_each(const std::function<Color(int x, int y)>& colour_at);

  std::vector<std::uint8_t> rgba8() const;

 private:
  int width_, height_;
  std::vector<float> px_;
};

}  // namespace vx::assetgen
