#pragma once

#include <cstdint>
#include <string_view>

namespace vx::assetgen {

// Our own generator and hashes, so that output does not depend on the standard library's
// distributions (which differ between implementations).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  static Rng named(std::string_view name);

  std::uint64_t next();
  float uniform();                  // [0, 1)
  float range(float lo, float hi);  // [lo, hi)
  int below(int n);                 // [0, n)

 private:
  std::uint64_t state_;
};

float hash01(int x, int y, std::uint32_t seed);
// Value noise that repeats every `px` cells across and `py` cells down, for textures that tile.
float tiled_noise(float x, float y, int px, int py, std::uint32_t seed);
float tiled_fbm(float x, float y, int px, int py, int octaves, std::uint32_t seed);

}  // namespace vx::assetgen
