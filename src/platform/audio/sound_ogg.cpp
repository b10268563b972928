#include "platform/audio/sound_ogg.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/log.h"

// The engine only reads headers and lengths: no files of the library's own, no pushed data, no
// sample conversion.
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
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace vx {
namespace {

constexpr std::uint64_t kMaxOggBytes = 64u << 20;
constexpr double kMaxSeconds = 3600;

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

std::shared_ptr<SoundClip> load_sound_clip_ogg(const std::string& path, const std::string& name,
                                               std::string* error) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail(name, "cannot open " + path, error);
  if (size > kMaxOggBytes)
    return fail(name, path + " is larger than " + std::to_string(kMaxOggBytes) + " bytes", error);
  std::vector<unsigned char> bytes(size);
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return fail(name, "cannot read " + path, error);
  return read_sound_clip_ogg(bytes.data(), bytes.size(), path, name, error);
}

}  // namespace vx
