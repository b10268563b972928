/*
 * Exercises sound without listening to it: WAV headers are read into clip lengths, sources are
 * timed against engine frames, and mixer parameters are compared with the gains they produce. The
 * mixer and the play listener are global, so the fixture resets both around each test. The
 * listener records each start as text, which lets tests count plays.
 */
#include "platform/audio/audio.h"

#include <cstdint>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/scene/engine.h"

namespace vx {
namespace {

// A PCM WAV of `frames` sample frames, with a chunk before "fmt " as some editors write.
std::string write_wav(const std::string& name, int rate, int channels, int frames,
                      bool with_data = true) {
  // The process id keeps test processes that run at the same time from overwriting each other's
  // files.
  const std::string path =
      ::testing::TempDir() + "vx_audio_" + std::to_string(getpid()) + "_" + name;
  std::ofstream out(path, std::ios::binary);
  // Writes the low byte first, as WAV requires, whatever the byte order of the host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  // Two bytes per sample, matching the 16 bits written below; stereo gives 4 bytes per frame.
  const std::uint32_t block = static_cast<std::uint32_t>(channels) * 2;
  const std::uint32_t data = block * static_cast<std::uint32_t>(frames);
  out << "RIFF";
  // Counts what follows this field: 4 for "WAVE", 12 for the LIST chunk (8 of header, 3 of
  // content, 1 of padding), 24 for the format chunk, then the data chunk if present.
  u32(4 + 12 + 24 + (with_data ? 8 + data : 0));
  out << "WAVE"
      << "LIST";
  // The stated size leaves out the padding byte, so a reader must skip 4 bytes, not 3, to land on
  // "fmt ".
  u32(3);
  out << "abc" << '\0';  // odd size: padded to even
  out << "fmt ";
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * block);
  u16(static_cast<std::uint16_t>(block));
  u16(16);
  if (with_data) {
    out << "data";
    u32(data);
    for (std::uint32_t i = 0; i < data; ++i) out.put('\0');
  }
  return path;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Mixer::instance().reset();
    // The listener is static and captures this fixture, so TearDown must clear it before the
    // fixture goes away.
    AudioSource::set_play_listener([this](const AudioSource& s) {
      played.push_back(s.played_clip()->name + "@" + s.mixer_group);
    });
    clip->name = "beep";
    clip->length = 0.5f;
  }
  void TearDown() override {
    AudioSource::set_play_listener({});
    Mixer::instance().reset();
  }
  AudioSource& source(bool play_on_enable) {
    SceneObject& o = engine.world().create_object("speaker");
    // Set up while inactive, so a source that plays on enable already has its clip and group when
    // activated.
    o.set_active(false);
    auto& s = o.add_component<AudioSource>();
    s.clip = clip;
    s.mixer_group = "UI";
    s.play_on_enable = play_on_enable;
    o.set_active(true);
    return s;
  }

  Engine engine;
  std::shared_ptr<SoundClip> clip = std::make_shared<SoundClip>();
  std::vector<std::string> played;
};

TEST_F(AudioTest, ReadsClipLengthFromWavHeader) {
  // 33075 frames at 22050 per second last 1.5 s; the two channels do not double the length.
  auto c = load_sound_clip_wav(write_wav("tone.wav", 22050, 2, 33075), "tone");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name, "tone");
  EXPECT_EQ(c->channels, 2);
  EXPECT_EQ(c->frequency, 22050);
  EXPECT_FLOAT_EQ(c->length, 1.5f);

  std::string error;
  EXPECT_FALSE(load_sound_clip_wav(write_wav("nodata.wav", 8000, 1, 0, false), "n", &error));
  EXPECT_NE(error.find("no format or no data"), std::string::npos) << error;
  const std::string text = ::testing::TempDir() + "vx_audio_" + std::to_string(getpid()) + ".txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(text) << "not a sound at all";
  EXPECT_FALSE(load_sound_clip_wav(text, "t", &error));
  EXPECT_NE(error.find("not a WAV"), std::string::npos) << error;
}

TEST_F(AudioTest, PlaysForTheClipLengthInRealTime) {
  AudioSource& s = source(false);
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(s.is_playing());
  engine.clock().set_time_scale(0);  // a paused game still hears its sounds end
  s.play();
  EXPECT_EQ(played, std::vector<std::string>{"beep@UI"});
  // The clip lasts 0.5 s, or 30 frames. Checking after 29 and after 31 keeps clear of rounding at
  // the exact end.
  engine.run_frames(29);
  EXPECT_TRUE(s.is_playing());
  engine.run_frames(2);
  EXPECT_FALSE(s.is_playing());

  s.loop = true;
  s.play();
  // Two seconds is four clip lengths, so only looping can keep the source playing.
  engine.run_frames(120);
  EXPECT_TRUE(s.is_playing());
  s.stop();
  EXPECT_FALSE(s.is_playing());
  s.clip = nullptr;
  // Without a clip, play returns without calling the listener, and the count stays at the two
  // earlier starts.
  s.play();
  EXPECT_EQ(played.size(), 2u) << "nothing to play";
}

TEST_F(AudioTest, PlayOnEnablePlaysOnEveryEnableAndDisableStops) {
  AudioSource& s = source(true);
  EXPECT_EQ(played.size(), 1u);
  EXPECT_TRUE(s.is_playing());
  s.object().set_active(false);
  EXPECT_FALSE(s.is_playing());
  s.object().set_active(true);
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioTest, MixerParametersAreDecibelGains) {
  Mixer& mixer = Mixer::instance();
  struct Case {
    const char* parameter;
    float db;
    const char* group;
    float gain;
  };
  // Gain is 10^(dB / 20): -20 gives 0.1, and +20 gives 10, so boosts are not capped at 1. The
  // first element names Case so that the list's type can be deduced.
  for (const Case& c : {Case{"BG_VOL", 0, "BG", 1},
                        {"BG_VOL", -20, "BG", 0.1f},
                        {"UI_VOL", -6.0206f, "UI", 0.5f},
                        {"UI_VOL", 20, "UI", 10}}) {
    ASSERT_TRUE(mixer.set_parameter(c.parameter, c.db));
    // A value no case uses, so a getter that reports success without writing is caught.
    float back = 1234;
    ASSERT_TRUE(mixer.parameter(c.parameter, back));
    EXPECT_EQ(back, c.db);
    EXPECT_NEAR(mixer.group_gain(c.group), c.gain, 1e-4) << c.parameter << " " << c.db;
  }
  float untouched = 7;
  // An unknown parameter is refused on both set and get, and the output variable keeps its old
  // value.
  EXPECT_FALSE(mixer.set_parameter("FX_VOL", -10));
  EXPECT_FALSE(mixer.parameter("FX_VOL", untouched));
  EXPECT_EQ(untouched, 7);

  // Each -20 dB is a factor of 0.1. In the UI group both apply, 0.1 * 0.1 * 0.5 = 0.005; in an
  // unknown group only Master does, 0.1 * 0.5 = 0.05.
  mixer.set_parameter("MASTER_VOL", -20);
  mixer.set_parameter("UI_VOL", -20);
  AudioSource& s = source(false);
  s.volume = 0.5f;
  EXPECT_NEAR(s.effective_volume(), 0.5f * 0.01f, 1e-6) << "UI is inside Master";
  s.mixer_group = "Nowhere";
  EXPECT_NEAR(s.effective_volume(), 0.05f, 1e-6) << "an unknown group plays through Master";
}

}  // namespace
}  // namespace vx
