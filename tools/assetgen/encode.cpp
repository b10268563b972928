/*
 * Turns pixels and samples held in memory into the bytes of PNG, WAV and Ogg Vorbis files, and
 * reads the key facts back out of such bytes. Each encoder appends to one growing buffer and
 * returns it, so no call depends on an earlier one. The PNG path first scans the pixels to choose
 * a colour type, then packs rows to suit it. Both sound encoders round samples to 16-bit steps in
 * the same way. The readers take a whole file in memory and give an empty optional when its
 * structure is not what they accept.
 */
#include "encode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <png.h>
#include <vorbis/vorbisenc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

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

// Does no bounds check, like the other integer readers here, so callers must check the file's size
// first.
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

namespace {

// The kind of PNG that holds these pixels exactly in the fewest bytes: a palette when there are
// at most 256 colours, three channels when nothing is see-through, else four.
struct PngLayout {
  int colour_type;
  std::vector<std::uint32_t> palette;  // RGBA packed big-endian, sorted
};

// Alpha lands in the low byte, which is why `c & 0xff` tests transparency elsewhere: red 255,
// green 0, blue 0, alpha 128 packs to 0xff000080.
std::uint32_t pixel_at(const std::vector<std::uint8_t>& rgba, std::size_t i) {
  return std::uint32_t(rgba[4 * i]) << 24 | std::uint32_t(rgba[4 * i + 1]) << 16 |
         std::uint32_t(rgba[4 * i + 2]) << 8 | rgba[4 * i + 3];
}

PngLayout choose_layout(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint32_t> colours;
  bool opaque = true;
  for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
    opaque = opaque && rgba[4 * i + 3] == 255;
    // The list is cut back to distinct colours whenever it reaches 257 entries. With 256 known
    // colours, a repeat makes 257 and shrinks back to 256, while a new colour leaves 257. From
    // then on nothing more is added, and the loop goes on only to settle `opaque`.
    if (colours.size() <= 256) colours.push_back(pixel_at(rgba, i));
    if (colours.size() > 256) {
      std::sort(colours.begin(), colours.end());
      colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    }
  }
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  if (colours.size() <= 256) {
    // See-through entries first, so the transparency table stops early.
    std::stable_partition(colours.begin(), colours.end(),
                          [](std::uint32_t c) { return (c & 0xff) != 0xff; });
    return {PNG_COLOR_TYPE_PALETTE, colours};
  }
  return {opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, {}};
}

}  // namespace

// Expects at least width * height * 4 bytes in `rgba`. Returns an empty buffer if libpng reports
// an error.
Bytes encode_png(const std::vector<std::uint8_t>& rgba, int width, int height) {
  const PngLayout layout = choose_layout(rgba);
  Bytes out;
  // Everything with a destructor is made before the library's error jump can skip it.
  std::vector<std::uint8_t> rows;
  std::vector<png_color> colours;
  std::vector<png_byte> alpha;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error in a libpng call below jumps back to here, where both structs are freed and the
  // partly written output is dropped.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t size) {
        auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
        sink->insert(sink->end(), data, data + size);
      },
      nullptr);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               layout.colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (layout.colour_type == PNG_COLOR_TYPE_PALETTE) {
    for (std::uint32_t c : layout.palette) {
      colours.push_back({png_byte(c >> 24), png_byte(c >> 16), png_byte(c >> 8)});
      // The layout puts see-through entries first, so alpha[i] belongs to palette entry i. PNG
      // treats entries beyond the end of this table as opaque.
      if ((c & 0xff) != 0xff) alpha.push_back(png_byte(c));
    }
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!alpha.empty())
      png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    // Palette indices are labels, not amounts, so the differences between neighbours that filters
    // rely on seldom help compression.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    for (std::size_t i = 0; i < n; ++i) {
      // The palette was built from these same pixels, so the search finds a match, and with at
      // most 256 entries the index fits in one byte.
      const auto at = std::find(layout.palette.begin(), layout.palette.end(), pixel_at(rgba, i));
      rows.push_back(static_cast<std::uint8_t>(at - layout.palette.begin()));
    }
  } else {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    const std::size_t channels = layout.colour_type == PNG_COLOR_TYPE_RGB ? 3 : 4;
    for (std::size_t i = 0; i < n; ++i)
      rows.insert(rows.end(), &rgba[4 * i], &rgba[4 * i] + channels);
  }
  png_write_info(png, info);
  // Bytes per row, whichever layout was packed: a 64x64 RGB picture has 12288 bytes in `rows`,
  // giving 192. A height of zero doesn't reach this division, because png_set_IHDR raises an error
  // for it.
  const std::size_t stride = rows.size() / static_cast<std::size_t>(height);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rows.data() + static_cast<std::size_t>(y) * stride);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes encode_wav(const std::vector<float>& samples, int sample_rate) {
  auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out;
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8, plus the
  // data.
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, static_cast<std::uint32_t>(sample_rate));
  // Bytes per second at two bytes a sample, so 22050 Hz gives 44100.
  put_u32(out, static_cast<std::uint32_t>(sample_rate * 2));
  put_u16(out, 2);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (float s : samples) {
    // Clamping first keeps the value within 16 bits. The scale is symmetric, so -1 becomes -32767,
    // and 0.5 becomes 16383.5, which rounds to 16384.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

namespace {

// Quality 0.4 of Vorbis's -0.1..1 scale: about 48 kbit/s for these mono 22 kHz sounds, where
// sines and filtered noise sound as the PCM did.
constexpr float kOggQuality = 0.4f;
// Fixed rather than random, because the serial is stored in every page and equal samples must give
// equal bytes for `--check` to match.
constexpr int kOggSerial = 0x566f6c74;

// Copies the page at once, since its pointers lead into the stream's own memory, which later
// libogg calls may reuse.
void put_page(Bytes& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

Bytes encode_ogg(const std::vector<float>& samples, int sample_rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, sample_rate, kOggQuality);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kOggSerial);
  Bytes out;
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &codebooks);
  // Flushing ends the header pages here, as Vorbis requires the first audio packet to start on a
  // fresh page.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) put_page(out, page);

  constexpr std::size_t kChunk = 1024;
  // Feeds the encoder in chunks and then makes one more pass with n = 0 to mark the end: 2500
  // samples go in as 1024, 1024, 452 and 0. That last pass must still run the loop below, which
  // drains the blocks the encoder was holding back.
  for (std::size_t at = 0;; at += kChunk) {
    const std::size_t n = at < samples.size() ? std::min(kChunk, samples.size() - at) : 0;
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        // Rounds to the 16-bit step that encode_wav would store, then scales back to a float: 0.5
        // becomes 16384 and returns as 0.5.
        const long v = std::lround(std::clamp(samples[at + i], -1.0f, 1.0f) * 32767.0f);
        buffer[0][i] = static_cast<float>(v) / 32768.0f;
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) put_page(out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) put_page(out, page);
  // Torn down in reverse order of setup, because the block refers to the dsp state and the dsp
  // state to `info`.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Lets vorbisfile read from memory through callbacks. `Source` only borrows the bytes and keeps
// the read position, so no close callback is needed.
std::optional<OggHeader> read_ogg_header(const Bytes& file) {
  struct Source {
    const Bytes& bytes;
    std::size_t at = 0;
  } source{file};
  ov_callbacks callbacks{
      [](void* out, std::size_t size, std::size_t count, void* s) -> std::size_t {
        auto* src = static_cast<Source*>(s);
        // Hands out whole items only, and 0 at the end of the data. The test on `size` avoids
        // dividing by zero.
        const std::size_t n = size ? std::min(count, (src->bytes.size() - src->at) / size) : 0;
        std::memcpy(out, src->bytes.data() + src->at, n * size);
        src->at += n * size;
        return n;
      },
      [](void* s, ogg_int64_t offset, int whence) -> int {
        auto* src = static_cast<Source*>(s);
        const auto size = static_cast<ogg_int64_t>(src->bytes.size());
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(src->at)
                                                      : size;
        // A seek to exactly the end is allowed; one outside the data fails and leaves the position
        // unchanged.
        if (base + offset < 0 || base + offset > size) return -1;
        src->at = static_cast<std::size_t>(base + offset);
        return 0;
      },
      nullptr, [](void* s) -> long { return static_cast<long>(static_cast<Source*>(s)->at); }};
  OggVorbis_File vf;
  if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) < 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  // Copied out before ov_clear, which frees what `info` points to. The total length is available
  // because the seek and tell callbacks make the source seekable.
  OggHeader header{info->channels, static_cast<int>(info->rate), ov_pcm_total(&vf, -1)};
  ov_clear(&vf);
  return header;
}

std::optional<PngHeader> read_png_header(const Bytes& file) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 33 bytes cover the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, CRC 4.
  // The fixed offsets below rely on this check.
  if (file.size() < 33 || std::memcmp(file.data(), kSignature, 8) != 0) return std::nullopt;
  if (be32(file, 8) != 13 || !tag_at(file, 12, "IHDR")) return std::nullopt;
  // IEND has no data, so the file's last 12 bytes are its length, type and CRC, which puts the
  // type 8 bytes from the end.
  if (!tag_at(file, file.size() - 8, "IEND")) return std::nullopt;
  return PngHeader{static_cast<int>(be32(file, 16)), static_cast<int>(be32(file, 20)), file[24],
                   file[25]};
}

// Accepts just the layout encode_wav writes: a 16-byte PCM format chunk followed directly by the
// data, which must run to the end of the file. A WAV with an extra chunk between them gives an
// empty result.
std::optional<WavHeader> read_wav_header(const Bytes& file) {
  if (file.size() < 44 || !tag_at(file, 0, "RIFF") || !tag_at(file, 8, "WAVE")) return std::nullopt;
  if (le32(file, 4) != file.size() - 8) return std::nullopt;
  if (!tag_at(file, 12, "fmt ") || le32(file, 16) != 16 || le16(file, 20) != 1) return std::nullopt;
  if (!tag_at(file, 36, "data") || le32(file, 40) != file.size() - 44) return std::nullopt;
  return WavHeader{le16(file, 22), static_cast<int>(le32(file, 24)), le16(file, 34),
                   le32(file, 40)};
}

}  // namespace vx::assetgen
