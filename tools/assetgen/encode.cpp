#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "encode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <stb_image_write.h>

namespace vx::assetgen {
namespace {

void put_u32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_u16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_tag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t le32(const Bytes& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const Bytes& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t be32(const Bytes& b, size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) |
         b[at + 3];
}
bool tag_at(const Bytes& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(&b[at], tag, 4) == 0;
}

}  // namespace

Bytes encode_png(const std::vector<std::uint8_t>& rgba, int width, int height) {
  Bytes out;
  stbi_write_png_compression_level = 9;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        auto* sink = static_cast<Bytes*>(context);
        for (int i = 0; i < size; ++i) sink->push_back(bytes[i]);
      },
      &out, width, height, 4, rgba.data(), width * 4);
  return out;
}

Bytes encode_wav(const std::vector<float>& samples, int sample_rate) {
  auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out;
  put_tag(out, "RIFF");
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, static_cast<std::uint32_t>(sample_rate));
  put_u32(out, static_cast<std::uint32_t>(sample_rate * 2));
  put_u16(out, 2);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (float s : samples) {
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

std::optional<PngHeader> read_png_header(const Bytes& file) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (file.size() < 33 || std::memcmp(file.data(), kSignature, 8) != 0) return std::nullopt;
  if (be32(file, 8) != 13 || !tag_at(file, 12, "IHDR")) return std::nullopt;
  if (!tag_at(file, file.size() - 8, "IEND")) return std::nullopt;
  return PngHeader{static_cast<int>(be32(file, 16)), static_cast<int>(be32(file, 20)), file[24],
                   file[25]};
}

std::optional<WavHeader> read_wav_header(const Bytes& file) {
  if (file.size() < 44 || !tag_at(file, 0, "RIFF") || !tag_at(file, 8, "WAVE")) return std::nullopt;
  if (le32(file, 4) != file.size() - 8) return std::nullopt;
  if (!tag_at(file, 12, "fmt ") || le32(file, 16) != 16 || le16(file, 20) != 1) return std::nullopt;
  if (!tag_at(file, 36, "data") || le32(file, 40) != file.size() - 44) return std::nullopt;
  return WavHeader{le16(file, 22), static_cast<int>(le32(file, 24)), le16(file, 34),
                   le32(file, 40)};
}

}  // namespace vx::assetgen
