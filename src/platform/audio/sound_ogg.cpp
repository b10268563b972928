/*
 * Reads Ogg Vorbis sounds from memory through libvorbisfile, either as a clip's header facts or as
 * 16-bit samples. A file is loaded whole, then its signature, channels, rate and claimed length
 * are checked; a clip needs no more than that. decode_sound_ogg runs the same checks, then opens
 * the bytes a second time and decodes them block by block. The callbacks share a Memory cursor, so
 * it and the bytes it points to must outlive the OggVorbis_File opened on them.
 */
#include "platform/audio/sound_ogg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/core/log.h"

namespace vx {
namespace {

// Tested on the file's size before any buffer is allocated, and again on the bytes for callers
// that bring their own.
constexpr std::uint64_t kMaxOggBytes = 64u << 20;
constexpr double kMaxSeconds = 3600;
// This is 134,217,728 samples over all channels, about 25 minutes of stereo at 44100 Hz, so a
// longer sound can pass as a clip and still be refused by the decoder.
constexpr std::size_t kMaxDecodedBytes = 256u << 20;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr int kBigEndian = 1;
#else
constexpr int kBigEndian = 0;
#endif

// The file's bytes as the library's stream.
struct Memory {
  const unsigned char* data;
  // `at` stays within 0 to size; memory_read relies on this, because size - at is unsigned and
  // would wrap.
  std::size_t size, at = 0;
};

std::size_t memory_read(void* out, std::size_t size, std::size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  // Counts whole elements as fread does: with 10 bytes left and a size of 4 it copies 8 and
  // returns 2. At the end it returns 0.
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
  // Compared before adding, so the sum cannot overflow. With 100 bytes and the cursor at 40,
  // SEEK_CUR accepts -40 to 60; a refused seek leaves the cursor where it was.
  if (offset < -base || offset > static_cast<ogg_int64_t>(m->size) - base) return -1;
  m->at = static_cast<std::size_t>(base + offset);
  return 0;
}

// The size limit keeps the position within a long even where that has 32 bits.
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
    return refuse_sound(name, path + " is larger than " + std::to_string(kMaxOggBytes) + " bytes",
                        error);
  if (size < 4 || std::memcmp(bytes, "OggS", 4) != 0)
    return refuse_sound(name, path + " is not an Ogg file", error);
  Memory memory{bytes, size};
  OggVorbis_File file;
  // There is no close callback, because the bytes belong to the caller.
  const ov_callbacks callbacks{&memory_read, &memory_seek, nullptr, &memory_tell};
  // A failed open needs no ov_clear: the library has already released what it set up.
  if (const int code = ov_open_callbacks(&memory, &file, nullptr, 0, callbacks); code < 0)
    return refuse_sound(name, path + ": " + vorbis_reason(code), error);
  // The info belongs to `file`, so its values are copied out before ov_clear.
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t samples = ov_pcm_total(&file, -1);
  const int channels = info ? info->channels : 0;
  const long rate = info ? info->rate : 0;
  ov_clear(&file);
  if (channels < 1 || channels > 8 || rate < 1 || rate > 384000)
    return refuse_sound(name,
                        path + ": " + std::to_string(channels) + " channels at " +
                            std::to_string(rate) + " Hz is not a sound the device plays",
                        error);
  // ov_pcm_total counts per channel and is negative on failure, which the first test catches. At
  // 48000 Hz, 172,800,000 samples are exactly an hour and pass. The rate is known to be at least 1
  // here.
  if (samples <= 0 || static_cast<double>(samples) / static_cast<double>(rate) > kMaxSeconds)
    return refuse_sound(name,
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
  // The comma drops refuse_sound's null pointer and returns std::nullopt, which this return type
  // needs.
  if (ec) return refuse_sound(name, "cannot open " + path, error), std::nullopt;
  if (size > kMaxOggBytes)
    return refuse_sound(name, path + " is larger than " + std::to_string(kMaxOggBytes) + " bytes",
                        error),
           std::nullopt;
  std::vector<unsigned char> bytes(size);
  std::ifstream in(path, std::ios::binary);
  // Fails unless all `size` bytes arrive, so a file that shrank since it was measured is refused.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return refuse_sound(name, "cannot read " + path, error), std::nullopt;
  return bytes;
}

// The library's handle on bytes in memory, closed on every way out.
struct Decoder {
  // The open stream keeps this member's address, which is why a Decoder can be neither copied nor
  // assigned.
  Memory memory;
  OggVorbis_File file{};
  int code = -1;
  Decoder(const unsigned char* bytes, std::size_t size) : memory{bytes, size} {
    const ov_callbacks callbacks{&memory_read, &memory_seek, nullptr, &memory_tell};
    code = ov_open_callbacks(&memory, &file, nullptr, 0, callbacks);
  }
  ~Decoder() {
    if (code >= 0) ov_clear(&file);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
};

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
  Decoder decoder(bytes->data(), bytes->size());
  if (decoder.code < 0)
    return refuse_sound(name, path + ": " + vorbis_reason(decoder.code), error), std::nullopt;
  SoundSamples out;
  out.channels = clip->channels;
  out.frequency = clip->frequency;
  // The last page's count is a claim: the decoding itself stops at the limit.
  constexpr std::size_t kBlock = 4096;
  const std::size_t limit = kMaxDecodedBytes / sizeof(std::int16_t);
  for (int section = 0;;) {
    const std::size_t at = out.samples.size();
    // Each read needs room for a whole block, including the one that finds the end.
    if (at + kBlock > limit)
      return refuse_sound(
                 name,
                 path + " decodes to more than " + std::to_string(kMaxDecodedBytes) + " bytes",
                 error),
             std::nullopt;
    out.samples.resize(at + kBlock);
    // 16-bit signed samples in this machine's byte order, the channels interleaved.
    const long got =
        ov_read(&decoder.file, reinterpret_cast<char*>(out.samples.data() + at),
                static_cast<int>(kBlock * sizeof(std::int16_t)), kBigEndian, 2, 1, &section);
    // ov_read returns bytes and often fewer than asked, so the unused tail is cut off: 2048 bytes
    // read at 8192 leave 9216 samples. The next block then continues without a gap.
    out.samples.resize(at + (got > 0 ? static_cast<std::size_t>(got) / sizeof(std::int16_t) : 0));
    if (got == 0) break;
    // OV_HOLE is negative too, so a gap in the data refuses the whole sound.
    if (got < 0) return refuse_sound(name, path + ": a damaged stream", error), std::nullopt;
  }
  if (out.samples.empty())
    return refuse_sound(name, path + ": no samples decode", error), std::nullopt;
  return out;
}

}  // namespace vx
