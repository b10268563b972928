#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"

namespace vx {

// A picture: RGBA, 8 bits per channel, rows from the top.
class Sprite : public Asset {
 public:
  static const char* asset_kind() { return "Sprite"; }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width × height × 4
};

// Reads a PNG; null (with an error line naming the file) when it cannot.
std::shared_ptr<Sprite> load_sprite_png(const std::string& path, const std::string& name);
// Writes RGBA rows from the top as a PNG; false when the file cannot be written or the buffer
// is not width × height × 4 bytes.
bool write_png(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgba);
// The picture as PNG bytes; empty when its buffer is not width × height × 4 bytes.
std::vector<std::uint8_t> encode_png(const Sprite& picture);

}  // namespace vx
