#include "desktop/mipmaps.h"

#include <algorithm>
#include <cstddef>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace vx::desktop {

std::vector<MipLevel> smaller_levels(int width, int height, const std::uint8_t* rgba, bool srgb) {
  std::vector<MipLevel> levels;
  if (width <= 0 || height <= 0 || !rgba) return levels;
  // Each level reads the one before it: no reallocation may move them meanwhile.
  levels.reserve(32);
  const std::uint8_t* from = rgba;
  int w = width, h = height;
  while (w > 1 || h > 1) {
    MipLevel next;
    next.width = std::max(1, w / 2);
    next.height = std::max(1, h / 2);
    next.rgba.resize(static_cast<std::size_t>(next.width) * next.height * 4);
    // A box over the texels each smaller one covers: the four beneath it where the size halves
    // evenly. Alpha already counted as coverage: no weighting of the colours by it.
    stbir_resize_uint8_generic(from, w, h, w * 4, next.rgba.data(), next.width, next.height,
                               next.width * 4, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               srgb ? STBIR_COLORSPACE_SRGB : STBIR_COLORSPACE_LINEAR, nullptr);
    levels.push_back(std::move(next));
    from = levels.back().rgba.data();
    w = levels.back().width;
    h = levels.back().height;
  }
  return levels;
}

}  // namespace vx::desktop
