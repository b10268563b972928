// Content files cannot make the game read, allocate or believe more than they hold.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/audio/audio.h"
#include "platform/audio/sound_ogg.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_file.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs_test_files.h"
#include "platform/setup.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_bytes;
using ::testing::HasSubstr;

#if defined(__SANITIZE_ADDRESS__)
// Address sanitizer reserves a huge range of address space for its shadow memory, so a child under
// RLIMIT_AS would fail whatever the loader did; the memory checks below are skipped in such a
// build.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// 200 << 20 is 209715200 bytes, 25 times the 8388608 that the mesh refusal names as its limit.
constexpr std::uintmax_t kHugeFile = 200u << 20;

// A file of `size` bytes that takes no disk: the loader must refuse it by its size alone.
fs::path sparse_file(const fs::path& path, std::uintmax_t size) {
  fs::create_directories(path.parent_path());
  // The file opens like a real mesh, so a loader that went by the first bytes would start parsing;
  // resize_file then stretches it to `size` with zeros.
  write_bytes(path, "{\"positions\": [");
  fs::resize_file(path, size);
  return path;
}

// Runs `load` in a child whose address space may grow by at most `room` bytes, so a loader that
// read or allocated what the file claims would fail there; true when it returned normally.
bool loads_within(std::size_t room, const std::function<void()>& load) {
  // The limit is set in a child because a lowered hard limit cannot be raised again by an ordinary
  // process and would bind the tests that follow.
  pid_t child = fork();
  if (child == 0) {
    rlimit limit{};
    std::ifstream status("/proc/self/statm");
    std::size_t pages = 0;
    // The first number in statm is the whole address space in pages. With 4096-byte pages and
    // 50000 of them, a room of 16 MB gives a limit of 204800000 + 16777216 = 221577216 bytes.
    status >> pages;
    limit.rlim_cur = limit.rlim_max = pages * static_cast<std::size_t>(getpagesize()) + room;
    setrlimit(RLIMIT_AS, &limit);
    load();
    // Leaving by _exit keeps the child from returning into the test body and running the rest of
    // it a second time, and from flushing output buffers copied from the parent.
    _exit(0);
  }
  // A child ended by a signal, such as the abort after a failed allocation that no one catches, is
  // not WIFEXITED and so counts as a failure.
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// PNG's byte order, highest byte first: 4096 is 0x1000 and gives 00 00 10 00. The braces build the
// string from a list of four chars, so zero bytes stay in it.
std::string big_endian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// The byte order of WAV headers, lowest byte first, cut to `bytes` bytes: 22050 is 0x5622, so two
// bytes give 22 56.
std::string little_endian(std::uint32_t v, int bytes = 4) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

// The defaults agree with each other: 2 channels of 16 bits make a 4-byte block, and 22050 blocks
// a second make 88200 bytes. A test that changes one field alone makes a header that contradicts
// itself.
struct WavFormat {
  std::uint16_t format = 1, channels = 2;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::uint16_t block = 4;
  std::uint32_t byte_rate = 22050 * 4;
};

// `claimed_data` goes into the data chunk's header and `real_data` zero bytes follow it, so the
// two differ when a test wants a header that lies.
std::string wav(const WavFormat& f, std::uint32_t claimed_data, std::uint32_t real_data) {
  std::string fmt = little_endian(f.format, 2) + little_endian(f.channels, 2) +
                    little_endian(f.rate) + little_endian(f.byte_rate) + little_endian(f.block, 2) +
                    little_endian(f.bits, 2);
  // The space after "fmt" belongs to the four-letter chunk name, and 16 is the length of `fmt`: 2
  // + 2 + 4 + 4 + 2 + 2.
  std::string body = "WAVEfmt " + little_endian(16) + fmt + "data" + little_endian(claimed_data) +
                     std::string(real_data, '\0');
  // The outer size is the true one, 36 bytes of headers plus the samples (88236 for 88200), so
  // that a false claim stands in the data chunk alone.
  return "RIFF" + little_endian(static_cast<std::uint32_t>(body.size())) + body;
}

class AssetLimitsTest : public ::testing::Test {
 protected:
  test::TempFolder folder{"asset-limits"};
};

// Three loaders with different parameters are wrapped to one signature, so the same loop asks of
// each that it refuses, says why and stays small in memory.
TEST_F(AssetLimitsTest, OversizedContentFilesAreRefusedByTheirSize) {
  struct Case {
    const char* name;
    std::function<bool(const std::string& path, std::string& error)> load;
  };
  const Case cases[] = {
      {"mesh", [](const std::string& path,
                  std::string& error) { return load_mesh_json(path, "Huge", &error) != nullptr; }},
      {"material",
       [](const std::string& path, std::string& error) {
         return load_material_json(path, "Huge", {}, &error) != nullptr;
       }},
      {"picture",
       [](const std::string& path, std::string& error) {
         return load_sprite_png(path, "Huge", &error) != nullptr;
       }},
  };
  test::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The names carry no extension: the loaders get the path itself, without the asset library's
    // search.
    const std::string path = sparse_file(folder / c.name, kHugeFile).string();
    std::string error;
    // The time is printed and not asserted, so a slow machine cannot fail the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(c.load(path, error));
    const auto took = std::chrono::steady_clock::now() - start;
    std::cout << "[   INFO   ] a " << kHugeFile / (1 << 20) << " MB " << c.name << " refused in "
              << std::chrono::duration_cast<std::chrono::microseconds>(took).count() << " us\n";
    EXPECT_THAT(error, HasSubstr("larger than"));
    if (!kAddressSanitizer) {
      // The load is repeated in a child with 16777216 bytes to spare, where holding the
      // 209715200-byte file in memory cannot succeed. The child reports just that the call
      // returned; the refusal itself is checked above.
      EXPECT_TRUE(loads_within(16u << 20, [&] {
        std::string ignored;
        c.load(path, ignored);
      })) << "the refusal needs more than 16 MB of memory";
    }
  }
}

// Here the same size refusal travels from the mesh loader through the library to the scene loader,
// which must add the scene file, the object's path and the field to the reason.
TEST_F(AssetLimitsTest, AHugeMeshInAScenesFieldNamesFileObjectAndField) {
  register_engine_classes();
  AssetLibrary assets(folder.path());
  register_engine_assets(assets);
  // The library turns the name "Huge" into meshes/Huge.json, so the folder and extension must
  // match what the Mesh loader is registered with.
  sparse_file(folder / "meshes" / "Huge.json", kHugeFile);
  Engine engine;
  ContentLoader loader(engine.world(), assets, folder.path());
  test::LogCapture quiet;
  const SceneId scene = engine.world().create_scene("Shop", 0);
  const auto start = std::chrono::steady_clock::now();
  const ContentErrors errors = loader.load_scene_text(
      "scenes/Shop.json",
      R"({"objects": [{"name": "Radio", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Huge"}}]}]})",
      scene);
  const auto took = std::chrono::steady_clock::now() - start;
  std::cout << "[   INFO   ] a scene naming a 200 MB mesh checked in "
            << std::chrono::duration_cast<std::chrono::microseconds>(took).count() << " us\n";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "scenes/Shop.json");
  EXPECT_EQ(errors[0].object, "/Radio");
  EXPECT_EQ(errors[0].field, "MeshRenderer.mesh");
  EXPECT_THAT(errors[0].reason, HasSubstr("larger than 8388608 bytes"));
}

TEST_F(AssetLimitsTest, MeshAndMaterialFilesFollowTheJsonRules) {
  // Each text stands with a part of its expected error, empty if it must load. 1e999 is beyond a
  // double and fails in the JSON; 1e300 fits a double but not a float, whose largest is about
  // 3.4e38, so the mesh's own check refuses it. The last text nests 70 arrays in an object, 71
  // levels against 64.
  const std::pair<std::string, const char*> meshes[] = {
      {"\xEF\xBB\xBF{\"positions\": [0,0,0, 1,0,0, 0,1,0], \"indices\": [0,1,2]}", ""},
      {R"({"positions": [0,0,0], "indices": [], "positions": [1,1,1]})",
       "duplicate key \"positions\" in the top object"},
      {"{\"positions\": [0,0,0,\n 1,0,1e999], \"indices\": []}",
       "number out of range at line 2, column 6: 1e999"},
      {R"({"positions": [0,0,0, 1,0,1e300, 0,1,0], "indices": [0,1,2]})", "numbers in threes"},
      {"{\"positions\": " + std::string(70, '[') + std::string(70, ']') + "}",
       "nested deeper than 64 levels"},
  };
  test::LogCapture quiet;
  for (const auto& [text, why] : meshes) {
    SCOPED_TRACE(text.substr(0, 60));
    const fs::path path = folder / "mesh.json";
    write_bytes(path, text);
    std::string error;
    const bool loaded = load_mesh_json(path.string(), "m", &error) != nullptr;
    // An empty `why` means the load must succeed. HasSubstr of an empty string matches whatever
    // the error holds, so for a good file this line is the one that decides.
    EXPECT_EQ(loaded, std::string(why).empty()) << error;
    EXPECT_THAT(error, HasSubstr(why));
  }
  write_bytes(folder / "glass.json", R"({"color": [1, 1, 1], "color": [0, 0, 0]})");
  std::string error;
  EXPECT_EQ(load_material_json((folder / "glass.json").string(), "glass", {}, &error), nullptr);
  EXPECT_THAT(error, HasSubstr("duplicate key \"color\""));
}

TEST_F(AssetLimitsTest, PictureHeadersAreCheckedAgainstTheirData) {
  const fs::path good = folder / "good.png";
  ASSERT_TRUE(write_png(good.string(), 16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200)));
  const std::string bytes = read_file(good);
  // Width and height sit at bytes 16..23, in the first chunk.
  // A lie told with care: the chunk's checksum matches what it claims.
  auto claiming = [&](std::uint32_t width, std::uint32_t height) {
    std::string patched = bytes;
    // Eight bytes replace eight, so nothing after the size fields moves.
    patched.replace(16, 8, big_endian(width) + big_endian(height));
    // A chunk's checksum covers its type and data but not its length: 4 bytes of "IHDR" from byte
    // 12 and 13 of data make 17, ending at byte 28. The checksum itself follows at byte 29.
    const auto* ihdr = reinterpret_cast<const Bytef*>(patched.data() + 12);
    patched.replace(29, 4, big_endian(static_cast<std::uint32_t>(crc32(0, ihdr, 17))));
    return patched;
  };
  std::string damaged = bytes;
  // The IDAT chunk starts at byte 33 with 4 bytes of length and 4 of type, so its data starts at
  // 41. The XOR is sure to change the byte, and the checksum is left as it was.
  damaged[45] = static_cast<char>(damaged[45] ^ 0x55);  // inside the picture data
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  // The cut at 40 bytes ends inside the second chunk's type. The empty chunk is inserted at byte
  // 33, right after IHDR, and brings its own checksum, so that its emptiness is what gets
  // reported.
  const Case cases[] = {
      {"as written", bytes, ""},
      {"4096 x 4096 from a few bytes", claiming(4096, 4096), "cannot hold 4096 x 4096 pixels"},
      {"wider than any screen", claiming(100000, 1), "beyond 8192 on a side"},
      {"no size", claiming(0, 16), "a picture of 0 x 16 pixels"},
      {"a chunk past the end", bytes.substr(0, 40), "runs past the end"},
      {"an empty data chunk first",
       bytes.substr(0, 33) + big_endian(0) + "IDAT" + big_endian(0x35af061e) + bytes.substr(33),
       "an empty picture data chunk"},
      {"not a picture", "GIF89a and more bytes to make it long enough", "not a PNG file"},
      {"a byte damaged", damaged, "the \"IDAT\" chunk at byte 33 fails its checksum"},
  };
  test::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder / "picture.png";
    write_bytes(path, c.bytes);
    std::string error;
    const bool loaded = load_sprite_png(path.string(), "p", &error) != nullptr;
    EXPECT_EQ(loaded, std::string(c.why).empty()) << error;
    EXPECT_THAT(error, HasSubstr(c.why));
    // Refused pictures are read again under the memory limit. The one claiming 4096 x 4096 would
    // need 67108864 bytes at four a pixel, so allocating before checking would fail in 16 MB.
    if (!kAddressSanitizer && !loaded) {
      EXPECT_TRUE(loads_within(16u << 20, [&] {
        std::string ignored;
        load_sprite_png(path.string(), "p", &ignored);
      }));
    }
  }
}

TEST_F(AssetLimitsTest, PicturesAreDecodedWhenFirstShownAndABadStreamShowsNothing) {
  std::vector<std::uint8_t> grey(16 * 16 * 4, 200);
  const fs::path good = folder / "good.png";
  ASSERT_TRUE(write_png(good.string(), 16, 16, grey));
  const auto sprite = load_sprite_png(good.string(), "good");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->decoded()) << "reading checks the file; showing it decodes it";
  EXPECT_EQ(sprite->width, 16);
  // Asking for the pixels is what decodes them, so the check that nothing is decoded yet has to
  // come before this call.
  EXPECT_EQ(sprite->pixels(), grey);
  EXPECT_TRUE(sprite->decoded());

  // Checksums made to match a data stream that does not inflate: start-up cannot tell, the first
  // show does, says so once and shows nothing.
  std::string bytes = read_file(good);
  // The chunk's length, highest byte first. Without the casts to unsigned char, a byte above 127
  // could widen to a negative number and spoil the sum.
  const std::uint32_t length = static_cast<std::uint32_t>(
      static_cast<unsigned char>(bytes[33]) << 24 | static_cast<unsigned char>(bytes[34]) << 16 |
      static_cast<unsigned char>(bytes[35]) << 8 | static_cast<unsigned char>(bytes[36]));
  // The first two data bytes, the zlib header, stay valid. The 0xff after them opens a deflate
  // block of the reserved type 3, which no decoder accepts.
  for (std::uint32_t i = 2; i < length; ++i) bytes[41 + i] = static_cast<char>(0xff);
  const auto* idat = reinterpret_cast<const Bytef*>(bytes.data() + 37);
  // The checksum sits right after the data, at 41 + length, and covers the 4 type bytes as well,
  // hence length + 4 from byte 37.
  bytes.replace(41 + length, 4, big_endian(static_cast<std::uint32_t>(crc32(0, idat, length + 4))));
  write_bytes(folder / "bad.png", bytes);
  test::LogCapture log;
  const auto bad = load_sprite_png((folder / "bad.png").string(), "bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(bad->pixels().empty());
  // The second call checks that the failure is remembered: one error in the log for two requests.
  EXPECT_TRUE(bad->pixels().empty());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], HasSubstr("sprite bad: cannot decode"));
}

TEST_F(AssetLimitsTest, PicturesReadOnSeveralThreadsAreTheOnesGetReads) {
  AssetLibrary assets(folder.path());
  register_engine_assets(assets);
  std::vector<std::uint8_t> red(8 * 4 * 4, 0);
  // Four bytes a pixel: the first is red and the fourth alpha, so each pixel is opaque red.
  for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  for (const char* name : {"A", "B", "Promos/C"}) {
    fs::create_directories((folder / "sprites" / name).parent_path());
    ASSERT_TRUE(write_png((folder / "sprites" / name).string() + ".png", 8, 4, red));
  }
  // Fifty bytes end nine bytes into the IDAT data, so the chunk claims more than the file has.
  write_bytes(folder / "sprites" / "Broken.png",
              read_file(folder / "sprites" / "A.png").substr(0, 50));
  test::LogCapture log;
  // Four pictures lie in the folder and three are sound; the count leaves the broken one out, and
  // no error is logged for it.
  EXPECT_EQ(assets.preload("Sprite", 4), 3u);
  EXPECT_THAT(log.errors, ::testing::IsEmpty())
      << "get() reports a broken one where content names it";
  for (const char* name : {"A", "B", "Promos/C"}) {
    SCOPED_TRACE(name);
    const auto sprite = assets.get<Sprite>(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, name);
    EXPECT_EQ(sprite->width, 8);
    EXPECT_EQ(sprite->pixels(), red);
  }
  std::string error;
  EXPECT_EQ(assets.get<Sprite>("Broken", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("runs past the end"));
}

TEST_F(AssetLimitsTest, SoundHeadersAreCheckedAgainstTheirData) {
  // Four fields change together so that the header still agrees with itself: one channel of 8 bits
  // is a 1-byte block and 22050 bytes a second.
  WavFormat mono8;
  mono8.channels = 1;
  mono8.bits = 8;
  mono8.block = 1;
  mono8.byte_rate = 22050;
  WavFormat lying_block;
  // Two channels of 16 bits make 4 bytes a frame, so a block of 64 contradicts the other fields.
  lying_block.block = 64;
  WavFormat compressed;
  compressed.format = 2;
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"one second of stereo", wav({}, 88200, 88200), ""},
      {"8-bit mono", wav(mono8, 100, 100), ""},
      {"data claimed past the end", wav({}, 0x7fffffff, 64), "claims 2147483647 bytes"},
      {"frames larger than their samples", wav(lying_block, 64, 64), "64-byte frames"},
      {"compressed samples", wav(compressed, 64, 64), "not plain PCM"},
  };
  test::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder / "sound.wav";
    write_bytes(path, c.bytes);
    std::string error;
    auto clip = load_sound_clip_wav(path.string(), "s", &error);
    EXPECT_EQ(clip != nullptr, std::string(c.why).empty()) << error;
    EXPECT_THAT(error, HasSubstr(c.why));
  }
  std::string error;
  write_bytes(folder / "sound.wav", wav({}, 88200, 88200));
  // 88200 bytes at 88200 bytes a second are exactly one second.
  EXPECT_FLOAT_EQ(load_sound_clip_wav((folder / "sound.wav").string(), "s", &error)->length, 1.0f);
}

// Whatever the format, an asset that is not a regular file is named as such, not as unknown,
// and nothing waits on a FIFO that no one writes.
TEST_F(AssetLimitsTest, AssetsThatAreNotRegularFilesSaySo) {
  AssetLibrary assets(folder.path());
  register_engine_assets(assets);
  struct Case {
    const char* kind;
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* says;
  };
  // /dev/zero has no end, so a loader that followed the link and read until the file stopped would
  // not return. The kind of file has to be settled before reading.
  const Case cases[] = {
      {"Mesh", "meshes/Pipe.json", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
       "is not a regular file (a FIFO)"},
      {"Sprite", "sprites/Pipe.png", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
       "is not a regular file (a FIFO)"},
      {"SoundClip", "sounds/Zero.wav",
       [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is not a regular file (a device)"},
      {"Mesh", "meshes/Folder.json", [](const fs::path& p) { fs::create_directory(p); },
       "is not a regular file (a folder)"},
      {"Mesh", "meshes/Dangling.json",
       [](const fs::path& p) { fs::create_symlink("nowhere.json", p); }, "is a link to nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path path = folder / c.file;
    // None of the makers creates parent folders, so they must exist first.
    fs::create_directories(path.parent_path());
    c.make(path);
    std::string why;
    EXPECT_EQ(assets.get(c.kind, path.stem().string(), &why), nullptr);
    EXPECT_THAT(why, HasSubstr(c.says));
    EXPECT_THAT(why, HasSubstr(path.string()));
  }
  std::string why;
  // With nothing at the path the plain message is kept, which tells a missing asset from a link
  // whose target is missing.
  EXPECT_EQ(assets.get("Mesh", "Absent", &why), nullptr);
  EXPECT_EQ(why, "unknown Mesh \"Absent\"");
}

// An Ogg page's checksum written again after an edit, so that the reader sees the edit itself
// rather than a page that fails its checksum.
void mend_first_page(std::string& ogg) {
  // Byte 26 counts the entries of the segment table that starts at byte 27, and the entries add up
  // to the page's body. One segment of 30 bytes makes a page of 27 + 1 + 30 = 58 bytes.
  const std::size_t segments = static_cast<unsigned char>(ogg[26]);
  std::size_t length = 27 + segments;
  for (std::size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(ogg[27 + i]);
  // Ogg computes the checksum with its own four bytes, 22 to 25, set to zero.
  for (int i = 22; i < 26; ++i) ogg[static_cast<std::size_t>(i)] = 0;
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // Ogg's CRC takes the highest bit first, starts at zero and is not inverted at the end. zlib's
    // crc32, used for the pictures above, runs the other way and would give another value.
    crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(ogg[i])) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i)
    ogg[22 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (8 * i));
}

TEST_F(AssetLimitsTest, OggSoundsAreReadByTheirHeadersAndLastPage) {
  // A sound from the game's own content. The 1543 samples, single channel and 22050 Hz expected
  // below are this file's, so replacing it means changing them.
  const std::string click = read_file(fs::path(VX_SOURCE_DIR) / "content/sounds/Click.ogg");
  ASSERT_GT(click.size(), 200u);
  std::string damaged = click;
  damaged.replace(35, 6, "vorbiz");  // the identification header's signature
  std::string nine_channels = click;
  // The page header takes 27 bytes and one segment entry, and 11 bytes of the packet precede the
  // channel count: 27 + 1 + 11 = 39.
  nine_channels[39] = 9;  // the identification header's channel count
  mend_first_page(nine_channels);
  std::string future = click;
  future[4] = 1;  // the first page's stream structure version
  mend_first_page(future);
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  // Where the reason is just "sound s: ", the test asks that the file is refused and the sound
  // named, and leaves the wording open.
  const Case cases[] = {
      {"as written", click, ""},
      {"a WAV under the name", wav(WavFormat{}, 4, 4), "is not an Ogg file"},
      {"cut inside its first page", click.substr(0, 40), "sound s: "},
      {"its first header damaged", damaged, "not Vorbis audio"},
      {"only the signature", "OggS", "sound s: "},
      {"nine channels", nine_channels, "9 channels at 22050 Hz is not a sound the device plays"},
      {"a later Ogg version", future, "sound s: "},
  };
  test::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder / "sound.ogg";
    write_bytes(path, c.bytes);
    std::string error;
    const auto clip = load_sound_clip_ogg(path.string(), "s", &error);
    EXPECT_EQ(clip != nullptr, std::string(c.why).empty()) << error;
    EXPECT_THAT(error, HasSubstr(c.why));
    // Decoding for a device refuses the same files for the same reasons.
    std::string decode_error;
    const auto decoded = decode_sound_ogg(path.string(), "s", &decode_error);
    EXPECT_EQ(decoded.has_value(), clip != nullptr) << decode_error;
    // Equal texts, not just equal outcomes: the header reader and the decoder must reject a file
    // with the same message.
    EXPECT_EQ(decode_error, error);
    if (decoded) {
      EXPECT_EQ(decoded->channels, 1);
      EXPECT_EQ(decoded->frequency, 22050);
      EXPECT_EQ(decoded->samples.size(), 1543u);
    }
    if (clip) {
      EXPECT_EQ(clip->channels, 1);
      EXPECT_EQ(clip->frequency, 22050);
      // 1543 samples at 22050 a second last about 0.07 s.
      EXPECT_NEAR(clip->length, 1543 / 22050.0, 1e-6) << "the samples the PCM held";
      EXPECT_EQ(clip->path, path.string());
    }
  }
}

}  // namespace
}  // namespace vx
