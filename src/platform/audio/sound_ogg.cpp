#include "platform/audio/sound_ogg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/core/log.h"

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

// The file's bytes as the library's stream.
struct Memory {
  const unsigned char* data;
  std::size_t size, at = 0;
};

std::size_t memory_read(void* out, std::size_t size, std::size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  const std::size_t n = std::min(count, (m->size - m->at) / size);
  std::memcpy(out, m->data + m->at, n * size);
  m->at += n * size;
  return n;
}

int memory_seek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at)
                                                : static_cast<ogg_int64_t>(m->size);
  if (offset < -base || offset > static_cast<ogg_int64_t>(m->size) - base) return -1;
  m->at = static_cast<std::size_t>(base + offset);
  return 0;
}

long memory_tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

const char* vorbis_reason(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "not Vorbis audio";
    case OV_EBADHEADER:
      return "a damaged Vorbis header";
    case OV_EVERSION:
      return "a Vorbis version this reader does not know";
    case OV_EREAD:
      return "the stream cannot be read";
    default:
      return "a damaged stream";
  }
}

}  // namespace

std::shared_ptr<SoundClip> read_sound_clip_ogg(const unsigned char* bytes, std::size_t size,
                                               const std::string& path, const std::string& name,
                                               std::string* error) {
  if (size > kMaxOggBytes)
    return fail(name, path + " is larger than " + std::to_string(kMaxOggBytes) + " bytes", error);
  if (size < 4 || std::memcmp(bytes, "OggS", 4) != 0)
    return fail(name, path + " is not an Ogg file", error);
  Memory memory{bytes, size};
  OggVorbis_File file;
  const ov_callbacks callbacks{&memory_read, &memory_seek, nullptr, &memory_tell};
  if (const int code = ov_open_callbacks(&memory, &file, nullptr, 0, callbacks); code < 0)
    return fail(name, path + ": " + vorbis_reason(code), error);
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t samples = ov_pcm_total(&file, -1);
  const int channels = info ? info->channels : 0;
  const long rate = info ? info->rate : 0;
  ov_clear(&file);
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
