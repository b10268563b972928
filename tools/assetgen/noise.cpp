/*
 * Supplies repeatable randomness: a generator that steps a 64-bit state and scrambles it, and
 * lattice noise built on an integer hash. tiled_fbm sums octaves of tiled_noise, which blends
 * hash01 at the four corners of a cell. The generator's results depend on the order of draws,
 * while the noise functions depend on their arguments alone.
 */
#include "noise.h"

#include <cmath>

namespace vx::assetgen {

Rng Rng::named(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return Rng(h);
}

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result can't round up to 1.
float Rng::uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }
float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
int Rng::below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

float hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

float tiled_noise(float x, float y, int px, int py, std::uint32_t seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // C++ remainders keep the sign, hence the second step: -1 with period 4 gives -1, then 3.
  auto wrap = [](int v, int period) { return ((v % period) + period) % period; };
  auto at = [&](int dx, int dy) { return hash01(wrap(ix + dx, px), wrap(iy + dy, py), seed); };
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
  float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
  return top + (bottom - top) * sy;
}

float tiled_fbm(float x, float y, int px, int py, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += tiled_noise(x, y, px, py, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    // The periods double with the coordinates, so each octave still repeats over the original
    // tile.
    px *= 2;
    py *= 2;
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace vx::assetgen
