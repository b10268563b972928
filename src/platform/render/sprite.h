#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/asset.h"

namespace vx {

// A picture: RGBA, 8 bits per channel, rows from the top.
class Sprite : public Asset {
 public:
  static const char* asset_kind() { return "Sprite"; }

  int width = 0;
  int height = 0;
  // width × height × 4 bytes. A picture read from a file is decoded here, on the first call
  // (headless runs never need most pixels); when that fails the error is logged once and the
  // pixels stay empty, which every reader treats as a picture it cannot show. The first call
  // is not safe from two threads at once.
  std::vector<std::uint8_t>& pixels();
  const std::vector<std::uint8_t>& pixels() const;
  // The file's bytes, checked but not yet decoded (the PNG reader's).
  void set_encoded(std::string png, std::string path);
  bool decoded() const { return encoded_.empty(); }

 private:
  void decode() const;
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::string encoded_, path_;
};

// The bounds of a picture read from content: larger files or claims are refused before anything
// is decoded.
struct PngLimits {
  std::size_t max_bytes = 64u << 20;
  std::uint32_t max_side = 8192;
  std::uint64_t max_pixels = 4096ull * 4096ull;
};

// Reads a PNG; null (with an error line naming the file, and the reason in *error) when it
// cannot. The file is read once; its header's size is checked against the limits and against
// the compressed data the file really holds, and every chunk against its checksum, before any
// pixel memory is taken. The pixels are decoded on first use (Sprite::pixels).
std::shared_ptr<Sprite> load_sprite_png(const std::string& path, const std::string& name,
                                        std::string* error = nullptr, const PngLimits& limits = {});
// The same without the error line: safe on any thread (pictures are read on several at once).
std::shared_ptr<Sprite> read_sprite_png(const std::string& path, const std::string& name,
                                        std::string* error = nullptr, const PngLimits& limits = {});
// Decodes every picture not yet decoded, each on one of up to `threads` threads: where all of
// them will be shown soon (a window's first frames), before any is.
void decode_all(const std::vector<std::shared_ptr<Sprite>>& sprites, unsigned threads);
// Writes RGBA rows from the top as a PNG; false when the file cannot be written or the buffer
// is not width × height × 4 bytes.
bool write_png(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgba);
// The picture as PNG bytes; empty when its buffer is not width × height × 4 bytes.
std::vector<std::uint8_t> encode_png(const Sprite& picture);

}  // namespace vx
