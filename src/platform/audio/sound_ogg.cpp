#include "platform/audio/sound_ogg.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/core/log.h"

// The library reads only the bytes the engine hands it: no files of its own, no pushed data.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#endif
#if defined(__GNUC__) && !defined(__clang__)
// In its seeking, which the engine never calls.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace vx {
namespace {

constexpr std::uint64_t kMaxOggBytes = 64u << 20;
constexpr double kMaxSeconds = 3600;
constexpr std::size_t kMaxDecodedBytes = 256u << 20;

std::shared_ptr<SoundClip> fail(const std::string& name, const std::string& why,
                                std::string* error) {
  const std::string text = "sound " + name + ": " + why;
  log::error(text);
  if (error) *error = text;
  return nullptr;
}

const char* vorbis_reason(int code) {
  switch (code) {
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
    case VORBIS_ogg_skeleton_not_supported:
      return "not Vorbis audio";
    case VORBIS_invalid_setup:
    case VORBIS_feature_not_supported:
      return "a damaged Vorbis header";
    case VORBIS_invalid_stream_structure_version:
      return "an Ogg version this reader does not know";
    case VORBIS_too_many_channels:
      return "more channels than the device plays";
    case VORBIS_unexpected_eof:
      return "the stream ends inside its headers";
    case VORBIS_outofmem:
      return "not enough memory for its headers";
    default:
      return "a damaged stream";
  }
}

// The library's handle, closed on every way out.
struct Decoder {
  stb_vorbis* handle;
  ~Decoder() {
    if (handle) stb_vorbis_close(handle);
  }
};

}  // namespace

std::shared_ptr<SoundClip> read_sound_clip_ogg(const unsigned char* bytes, std::size_t size,
                                               const std::string& path, const std::string& name,
                                               std::string* error) {
  if (size > kMaxOggBytes)
    return fail(name, path + " is larger than " + std::to_string(kMaxOggBytes) + " bytes", error);
  if (size < 4 || std::memcmp(bytes, "OggS", 4) != 0)
    return fail(name, path + " is not an Ogg file", error);
  int code = 0;
  const Decoder file{stb_vorbis_open_memory(bytes, static_cast<int>(size), &code, nullptr)};
  if (!file.handle) return fail(name, path + ": " + vorbis_reason(code), error);
  const stb_vorbis_info info = stb_vorbis_get_info(file.handle);
  const unsigned int total = stb_vorbis_stream_length_in_samples(file.handle);
  // Zero is also the library's answer when it finds no last page.
  if (total == 0 && stb_vorbis_get_error(file.handle) == VORBIS_cant_find_last_page)
    return fail(name, path + ": no last page gives its length", error);
  const std::int64_t samples = total;
  const int channels = info.channels;
  const long rate = static_cast<long>(info.sample_rate);
  if (channels < 1 || channels > 8 || rate < 1 || rate > 384000)
    return fail(name,
                path + ": " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                    " Hz is not a sound the device plays",
                error);
  if (samples <= 0 || static_cast<double>(samples) / static_cast<double>(rate) > kMaxSeconds)
    return fail(name,
                path + ": a length of " + std::to_string(samples) + " samples at " +
                    std::to_string(rate) + " Hz",
                error);
  auto clip = std::make_shared<SoundClip>();
  clip->name = name;
  clip->path = path;
  clip->channels = channels;
  clip->frequency = static_cast<int>(rate);
  clip->length = static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
  return clip;
}

namespace {

// The file's bytes, or empty with the reason stored.
std::optional<std::vector<unsigned char>> read_ogg_file(const std::string& path,
                                                        const std::string& name,
                                                        std::string* error) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail(name, "cannot open " + path, error), std::nullopt;
  if (size > kMaxOggBytes)
    return fail(name, path + " is larger than " + std::to_string(kMaxOggBytes) + " bytes", error),
           std::nullopt;
  std::vector<unsigned char> bytes(size);
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return fail(name, "cannot read " + path, error), std::nullopt;
  return bytes;
}

}  // namespace

std::shared_ptr<SoundClip> load_sound_clip_ogg(const std::string& path, const std::string& name,
                                               std::string* error) {
  const auto bytes = read_ogg_file(path, name, error);
  if (!bytes) return nullptr;
  return read_sound_clip_ogg(bytes->data(), bytes->size(), path, name, error);
}

std::optional<SoundSamples> decode_sound_ogg(const std::string& path, const std::string& name,
                                             std::string* error) {
  const auto bytes = read_ogg_file(path, name, error);
  if (!bytes) return std::nullopt;
  const auto clip = read_sound_clip_ogg(bytes->data(), bytes->size(), path, name, error);
  if (!clip) return std::nullopt;
  int code = 0;
  const Decoder file{
      stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &code, nullptr)};
  if (!file.handle) return fail(name, path + ": " + vorbis_reason(code), error), std::nullopt;
  SoundSamples out;
  out.channels = clip->channels;
  out.frequency = clip->frequency;
  // The last page's count is a claim: the decoding itself stops at the limit.
  constexpr std::size_t kBlock = 4096;
  const std::size_t limit = kMaxDecodedBytes / sizeof(std::int16_t);
  for (;;) {
    const std::size_t at = out.samples.size();
    if (at + kBlock * static_cast<std::size_t>(out.channels) > limit)
      return fail(name,
                  path + " decodes to more than " + std::to_string(kMaxDecodedBytes) + " bytes",
                  error),
             std::nullopt;
    out.samples.resize(at + kBlock * static_cast<std::size_t>(out.channels));
    const int frames =
        stb_vorbis_get_samples_short_interleaved(file.handle, out.channels, out.samples.data() + at,
                                                 static_cast<int>(kBlock) * out.channels);
    out.samples.resize(at +
                       static_cast<std::size_t>(frames) * static_cast<std::size_t>(out.channels));
    if (frames <= 0) break;
  }
  if (out.samples.empty()) return fail(name, path + ": no samples decode", error), std::nullopt;
  return out;
}

}  // namespace vx
