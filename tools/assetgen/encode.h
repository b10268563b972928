#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx::assetgen {

using Bytes = std::vector<std::uint8_t>;

Bytes encode_png(const std::vector<std::uint8_t>& rgba, int width, int height);
Bytes encode_wav(const std::vector<float>& samples, int sample_rate);
// Mono Ogg Vorbis of the samples as 16-bit PCM would hold them, so the file is the same
// whatever the build's floating point.
Bytes encode_ogg(const std::vector<float>& samples, int sample_rate);

struct PngHeader {
  int width, height, bit_depth, colour_type;
};
struct WavHeader {
  int channels, sample_rate, bits;
  std::uint32_t data_bytes;
};
// Read back what a file claims to be; empty when it is not a well-formed file of that kind.
std::optional<PngHeader> read_png_header(const Bytes& file);
std::optional<WavHeader> read_wav_header(const Bytes& file);
struct OggHeader {
  int channels, sample_rate;
  std::int64_t samples;
};
std::optional<OggHeader> read_ogg_header(const Bytes& file);

}  // namespace vx::assetgen
