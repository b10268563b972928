// The game's sounds as the mixer gets them: decoded by the engine's own Ogg reader and converted
// to the opened device's format, so the same files play in the window and in the browser.
#include "desktop/sound_chunk.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/sound_ogg.h"

namespace vx::desktop {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class SoundChunk : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(SoundChunk, EveryGameSoundBecomesTheDevicesSamplesOfItsLength) {
  int sounds = 0;
  for (const auto& e : fs::directory_iterator(fs::path(VX_SOURCE_DIR) / "content/sounds")) {
    if (e.path().extension() != ".ogg") continue;
    SCOPED_TRACE(e.path().string());
    ++sounds;
    const auto clip = load_sound_clip_ogg(e.path().string(), "s");
    ASSERT_NE(clip, nullptr);
    std::string why;
    Mix_Chunk* chunk = load_sound_chunk(e.path().string(), &why);
    ASSERT_NE(chunk, nullptr) << why;
    // Stereo 16-bit at 48 kHz, within a few samples of the converter's rounding.
    const double seconds = chunk->alen / (48000.0 * 2 * 2);
    EXPECT_NEAR(seconds, clip->length, 0.002);
    bool heard = false;
    for (Uint32 i = 0; i < chunk->alen && !heard; ++i) heard = chunk->abuf[i] != 0;
    EXPECT_TRUE(heard) << "the samples are not silence";
    Mix_FreeChunk(chunk);
  }
  EXPECT_GT(sounds, 0);
}

TEST_F(SoundChunk, AFileThatIsNoSoundGivesNoChunkAndSaysWhy) {
  const fs::path path = fs::temp_directory_path() / "vx_sound_chunk_bad.ogg";
  std::ofstream(path, std::ios::binary) << "OggS and nothing of Vorbis after it";
  std::string why;
  EXPECT_EQ(load_sound_chunk(path.string(), &why), nullptr);
  EXPECT_THAT(why, HasSubstr(path.string()));
  fs::remove(path);
}

}  // namespace
}  // namespace vx::desktop
