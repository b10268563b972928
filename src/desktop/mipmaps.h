#pragma once

#include <cstdint>
#include <vector>

namespace vx::desktop {

// One of a texture's smaller pictures: RGBA rows.
struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The pictures below a texture's own, each half the one before (rounded down, at least one
// pixel) down to 1×1, each averaged from the one before as a driver's mipmap generation does:
// colours in linear light when `srgb` (alpha always linear), and not weighted by alpha.
// Made here rather than by glGenerateMipmap because a software renderer compiles a shader of
// its own for every kind of texture it shrinks, which held the first frame back by a tenth of
// a second and more.
std::vector<MipLevel> smaller_levels(int width, int height, const std::uint8_t* rgba, bool srgb);

}  // namespace vx::desktop
