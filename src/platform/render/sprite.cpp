/*
 * Reads PNG files into pictures in two stages, and writes pictures back out as PNG. Reading loads
 * the bytes once, checks size, header, chunk checksums and the amount of picture data, then keeps
 * them compressed in the sprite. The first call to pixels() decodes them and lets them go, so an
 * empty encoded_ marks a picture as dealt with, whether decoding worked or not. decode_all forces
 * that step early on several threads, and encode_png triggers it through pixels().
 */
#include "platform/render/sprite.h"

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/log.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace vx {

namespace {

// The PNG chunk checksum (CRC-32, the polynomial PNG and zip share), worked out here rather than
// by linking zlib for one function: the web builds then need no zlib of their own either.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // One step per bit of the index, lowest first: 128 is shifted down to 1 in seven steps and the
    // eighth turns that into 0xedb88320, so table[128] is the polynomial itself.
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t png_crc(const unsigned char* bytes, std::uint64_t size) {
  std::uint32_t c = 0xffffffffu;
  for (std::uint64_t i = 0; i < size; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// Deflate expands at most about 1032 to 1; anything claiming more pixels than that is a lie.
constexpr std::uint64_t kMaxInflation = 1032;

std::uint32_t be32(const unsigned char* p) {
  // Widened to unsigned before the shift, as a top byte of 0x80 or more would not fit a signed
  // int. The bytes 00 00 05 00 give 1280.
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
         std::uint32_t(p[3]);
}

// Why the header cannot be believed, or nothing; reads the chunk headers only.
std::optional<std::string> png_problem(std::string_view bytes, const PngLimits& limits) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::uint64_t size = bytes.size();
  // 33 bytes are the signature's 8 and a whole IHDR chunk (4 length, 4 type, 13 data, 4 checksum),
  // so the fixed offsets read below lie inside the buffer.
  if (size < 33 || std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
    return "not a PNG file";
  const std::uint32_t width = be32(p + 16), height = be32(p + 20);
  const int depth = p[24], colour = p[25];
  const int channels = colour == 0 || colour == 3 ? 1 : colour == 2 ? 3 : colour == 4 ? 2 : 4;
  if (width == 0 || height == 0 || width > limits.max_side || height > limits.max_side ||
      std::uint64_t(width) * height > limits.max_pixels)
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is beyond " + std::to_string(limits.max_side) + " on a side or " +
           std::to_string(limits.max_pixels) + " in all";
  std::uint64_t compressed = 0;
  for (std::uint64_t at = 8; at < size;) {
    // The first test makes sure the 12 bytes of length, type and checksum are there, so the
    // subtraction in the second cannot wrap below zero. An IHDR at 8 with 13 bytes of data puts
    // the next chunk at 33.
    if (size - at < 12 || be32(p + at) > size - at - 12)
      return "a chunk runs past the end of the file";
    const unsigned char* chunk = p + at;
    const std::uint64_t length = be32(chunk);
    // The checksum covers the chunk's type and data: a file damaged anywhere is refused here,
    // at start-up, though its pixels are decoded only when something shows them.
    const std::uint32_t crc = png_crc(chunk + 4, length + 4);
    if (crc != be32(chunk + 8 + length))
      return "the \"" + std::string(reinterpret_cast<const char*>(chunk + 4), 4) +
             "\" chunk at byte " + std::to_string(at) + " fails its checksum";
    // The decoder copies an empty first data chunk to a null pointer (undefined behaviour); no
    // writer needs empty ones.
    if (std::memcmp(chunk + 4, "IDAT", 4) == 0 && length == 0) return "an empty picture data chunk";
    if (std::memcmp(chunk + 4, "IDAT", 4) == 0) compressed += length;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
    at += 12 + length;
  }
  if (compressed == 0) return "no picture data";
  // Bytes in one unpacked row: its bits rounded up to whole bytes, plus the filter byte in front.
  // For 4096 x 4096 in 8-bit RGBA a row is 16385 bytes and the picture 67112960, so fewer than
  // 64969 compressed bytes are refused. The added 65536 is slack for small pictures.
  const std::uint64_t row = (std::uint64_t(width) * channels * depth + 7) / 8 + 1;
  if (row * height > compressed * kMaxInflation + 65536)
    return "its " + std::to_string(compressed) + " bytes of picture data cannot hold " +
           std::to_string(width) + " x " + std::to_string(height) + " pixels";
  return std::nullopt;
}

std::shared_ptr<Sprite> refuse(const std::string& why, std::string* error) {
  if (error) *error = why;
  return nullptr;
}

}  // namespace

std::shared_ptr<Sprite> read_sprite_png(const std::string& path, const std::string& name,
                                        std::string* error, const PngLimits& limits) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return refuse("no such file", error);
  if (size > limits.max_bytes)
    return refuse("larger than " + std::to_string(limits.max_bytes) + " bytes", error);
  // Read once: the header is checked on the bytes the decoder then reads.
  std::ifstream in(path, std::ios::binary);
  std::string bytes(size, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
    return refuse("cannot read the file", error);
  if (auto why = png_problem(bytes, limits)) return refuse(*why, error);

  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  // The check above has shown that the header is there and its sides are within the limits. Both
  // sides are read before set_encoded, which moves the bytes away.
  sprite->width = static_cast<int>(be32(reinterpret_cast<const unsigned char*>(bytes.data()) + 16));
  sprite->height =
      static_cast<int>(be32(reinterpret_cast<const unsigned char*>(bytes.data()) + 20));
  sprite->set_encoded(std::move(bytes), path);
  return sprite;
}

std::vector<std::uint8_t>& Sprite::pixels() {
  if (!encoded_.empty()) decode();
  return pixels_;
}

const std::vector<std::uint8_t>& Sprite::pixels() const {
  if (!encoded_.empty()) decode();
  return pixels_;
}

// The sprite's width and height must come from the same bytes, as decode() rejects a picture of
// another size. Old pixels are dropped, so the next pixels() call decodes afresh.
void Sprite::set_encoded(std::string png, std::string path) {
  encoded_ = std::move(png);
  path_ = std::move(path);
  pixels_.clear();
}

void Sprite::decode() const {
  int w = 0, h = 0, channels = 0;
  // Asks for 4 channels whatever the file holds, so palette, grey and RGB pictures also come out
  // as RGBA.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded_.data()),
                                        static_cast<int>(encoded_.size()), &w, &h, &channels, 4);
  if (!data || w != width || h != height) {
    log::error("sprite " + name + ": cannot decode " + path_ + " (" +
               (data                    ? "its size changed"
                : stbi_failure_reason() ? stbi_failure_reason()
                                        : "a damaged picture stream") +
               ")");
    pixels_.clear();
  } else {
    pixels_.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  }
  stbi_image_free(data);
  // Done after a failure too, so the error is logged once and not on every call. Swapping with a
  // temporary releases the memory, which clear() may keep.
  std::string().swap(encoded_);
}

// Threads take the next index from a shared counter, so a large picture holds up only the thread
// that has it. The caller works too: 4 threads for 3 pictures start 2 more, while 0 or 1 start
// none. An undecoded sprite may be listed only once, or two threads could decode it together.
void decode_all(const std::vector<std::shared_ptr<Sprite>>& sprites, unsigned threads) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < sprites.size();)
      if (sprites[i]) (void)std::as_const(*sprites[i]).pixels();
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::min<std::size_t>(threads, sprites.size()); ++t)
    pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

std::shared_ptr<Sprite> load_sprite_png(const std::string& path, const std::string& name,
                                        std::string* error, const PngLimits& limits) {
  std::string why;
  auto sprite = read_sprite_png(path, name, &why, limits);
  if (!sprite) {
    log::error("sprite " + name + ": cannot read " + path + " (" + why + ")");
    if (error) *error = why;
  }
  return sprite;
}

bool write_png(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgba) {
  // The encoder is not told the buffer's length, so a mismatch has to stop here.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

std::vector<std::uint8_t> encode_png(const Sprite& picture) {
  std::vector<std::uint8_t> out;
  const int w = picture.width, h = picture.height;
  // A picture whose decoding failed has no pixels and ends here with an empty result.
  if (w <= 0 || h <= 0 ||
      picture.pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
    return out;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
  };
  // Part of the output may already be appended when writing fails; clearing it keeps empty as the
  // sign of failure.
  if (!stbi_write_png_to_func(append, &out, w, h, 4, picture.pixels().data(), w * 4)) out.clear();
  return out;
}

}  // namespace vx
