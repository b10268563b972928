/*
 * Keeps the playback state of sound sources, works out mixer gains and reads the headers of WAV
 * files. No sound is produced here: a source records what it started and when, then tells a
 * listener, and whoever set that listener does the playing. Whether a sound is still running is
 * worked out from the clock and the clip's length. A source's effective volume is its own volume
 * times the gain of its mixer group and that group's parents.
 */
#include "platform/audio/audio.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/sound_ogg.h"
#include "platform/content/asset_library.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace vx {
namespace {

// One listener for each event serves all sources; setting another replaces it.
struct Listeners {
  AudioSource::Listener play, stop;
};
Listeners& listeners() {
  static Listeners l;
  return l;
}

// Music is the largest sound: a few minutes of 16-bit stereo.
constexpr std::uint64_t kMaxWavBytes = 256u << 20;

// Without an engine the time stays at 0, so a started clip of nonzero length counts as playing
// until it is stopped.
double real_now() {
  Engine* e = Engine::current_or_null();
  return e ? e->clock().real_time() : 0.0;
}

// Built byte by byte, so the result does not depend on the machine's byte order or on alignment:
// 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

// Always returns null, so a loader can log, report and leave in one statement. The error pointer
// may be null.
std::shared_ptr<SoundClip> refuse_sound(const std::string& name, const std::string& why,
                                        std::string* error) {
  const std::string text = "sound " + name + ": " + why;
  log::error(text);
  if (error) *error = text;
  return nullptr;
}

// Walks the chunks up to the sample data and checks the format, but does not load the samples: the
// clip carries the path, channels, rate and length.
std::shared_ptr<SoundClip> load_sound_clip_wav(const std::string& path, const std::string& name,
                                               std::string* error) {
  std::error_code ec;
  // This overload reports a failure through ec and does not throw; ec is tested before the size is
  // used.
  const std::uint64_t file_size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) return refuse_sound(name, "cannot open " + path, error);
  if (file_size > kMaxWavBytes)
    return refuse_sound(name, path + " is larger than " + std::to_string(kMaxWavBytes) + " bytes",
                        error);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE")
    return refuse_sound(name, path + " is not a WAV file", error);

  std::uint32_t rate = 0, byte_rate = 0, data_size = 0;
  std::uint16_t format = 0, channels = 0, block = 0, bits = 0;
  bool have_fmt = false, have_data = false;
  // Offset in the file of the next unread chunk, starting after the 12-byte header.
  std::uint64_t at = riff.size();
  std::array<unsigned char, 8> chunk{};
  while (!have_data && in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    at += chunk.size();
    const std::string_view id(reinterpret_cast<char*>(chunk.data()), 4);
    // The chunk header was read in full, so the offset is not past the end of the file and the
    // subtraction below cannot wrap around.
    const std::uint32_t size = le32(chunk.data() + 4);
    // The device reads what a chunk claims: it must be in the file.
    if (size > file_size - at)
      return refuse_sound(name,
                          path + ": the \"" + std::string(id) + "\" chunk claims " +
                              std::to_string(size) + " bytes, the file holds " +
                              std::to_string(file_size - at) + " more",
                          error);
    if (id == "fmt ") {
      // Only the first 16 bytes are needed; a longer format chunk is accepted and the seek below
      // skips its rest.
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
        return refuse_sound(name, path + ": truncated format chunk", error);
      format = le16(fmt.data());
      channels = le16(fmt.data() + 2);
      rate = le32(fmt.data() + 4);
      byte_rate = le32(fmt.data() + 8);
      block = le16(fmt.data() + 12);
      bits = le16(fmt.data() + 14);
      have_fmt = true;
    } else if (id == "data") {
      data_size = size;
      have_data = true;
      // Ends the loop, as have_data is now set. A format chunk that comes after the data is thus
      // not seen, and the file is refused.
      continue;
    }
    // Chunks are padded to an even length, so one of 5 bytes takes 6. The offset is counted from
    // the chunk's start, however much of it was read.
    at += size + (size & 1);
    in.seekg(static_cast<std::streamoff>(at));
  }
  if (!have_fmt || !have_data)
    return refuse_sound(name, path + ": no format or no data chunk", error);
  // Rate and block are divisors in the length below, so zeros must be turned away first.
  if (rate == 0 || block == 0 || channels == 0)
    return refuse_sound(name, path + ": zero rate, channels or sample size", error);
  // In the WAV format 1 is PCM, 3 is float and 0xFFFE is the extensible form. The sizes must agree
  // with each other: 16-bit stereo at 44100 Hz needs a block of 4 and a byte rate of 176400. The
  // rate limit is tested before the product, which keeps it far inside 32 bits.
  if ((format != 1 && format != 3 && format != 0xFFFE) || channels > 8 || rate > 384000 ||
      (bits != 8 && bits != 16 && bits != 24 && bits != 32) || block != channels * bits / 8 ||
      byte_rate != rate * block)
    return refuse_sound(name,
                        path + ": not plain PCM or float samples (format " +
                            std::to_string(format) + ", " + std::to_string(channels) +
                            " channels, " + std::to_string(rate) + " Hz, " + std::to_string(bits) +
                            " bits, " + std::to_string(block) + "-byte frames)",
                        error);

  auto clip = std::make_shared<SoundClip>();
  clip->name = name;
  clip->path = path;
  clip->channels = channels;
  clip->frequency = static_cast<int>(rate);
  // Whole frames only: 882000 bytes in blocks of 4 are 220500 frames, or 5 seconds at 44100 Hz.
  clip->length = static_cast<float>(static_cast<double>(data_size / block) / rate);
  return clip;
}

VX_DEFINE_CLASS(AudioSource)
void AudioSource::describe(ClassBuilder<AudioSource>& b) {
  b.field(VX_MEMBER(clip), kSerialized | kOptional)
      .field(VX_MEMBER(mixer_group))
      .field(VX_MEMBER(volume))
      .field(VX_MEMBER(loop))
      .field(VX_MEMBER(play_on_enable))
      .op(VX_MEMBER(play))
      .op(VX_MEMBER(stop));
}

void AudioSource::set_play_listener(Listener listener) { listeners().play = std::move(listener); }
void AudioSource::set_stop_listener(Listener listener) { listeners().stop = std::move(listener); }

// A null clip changes nothing, so a sound already recorded stays. The state is set before the
// listener is called because the listener receives this source and may read it. The source tracks
// one sound at a time, so a new start replaces the record of the last.
void AudioSource::start(std::shared_ptr<const SoundClip> what, float volume_scale, bool looping) {
  if (!what) return;
  // Shared ownership keeps the started clip alive even if the clip field is changed meanwhile.
  played_ = std::move(what);
  played_volume_ = volume * volume_scale;
  started_at_ = real_now();
  playing_ = true;
  looping_ = looping;
  if (listeners().play) listeners().play(*this);
}

void AudioSource::play() { start(clip, 1, loop); }

void AudioSource::play_once(std::shared_ptr<const SoundClip> one_shot, float volume_scale) {
  start(std::move(one_shot), volume_scale, false);
}

void AudioSource::stop() {
  // The flag is not cleared when a clip runs out, so the first stop after a natural end still
  // reaches the listener, while a second one does not.
  if (!playing_) return;
  playing_ = false;
  if (listeners().stop) listeners().stop(*this);
}

// A looping sound plays until it is stopped; another ends once the real time since its start
// reaches the clip's length.
bool AudioSource::is_playing() const {
  if (!playing_ || !played_) return false;
  return looping_ || real_now() - started_at_ < played_->length;
}

// Follows the current volume and mixer levels, unlike played_volume_, which is fixed at the start
// and includes the scale of that play.
float AudioSource::effective_volume() const {
  return volume * Mixer::instance().group_gain(mixer_group);
}

void AudioSource::on_enable() {
  if (play_on_enable) play();
}

void AudioSource::on_disable() { stop(); }

Mixer& Mixer::instance() {
  static Mixer mixer;
  return mixer;
}

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10.
float Mixer::gain_from_decibels(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

const Mixer::Group* Mixer::find_group(std::string_view name) const {
  for (const Group& g : groups_)
    if (g.name == name) return &g;
  return nullptr;
}

namespace {
Mixer::Listener& mixer_listener() {
  static Mixer::Listener listener;
  return listener;
}
}  // namespace

void Mixer::set_listener(Listener listener) { mixer_listener() = std::move(listener); }

// Changes the first group that has this parameter name and returns false, without calling the
// listener, if there is none.
bool Mixer::set_parameter(std::string_view name, float decibels) {
  for (Group& g : groups_)
    if (g.parameter == name) {
      g.decibels = decibels;
      if (mixer_listener()) mixer_listener()(name, decibels);
      return true;
    }
  return false;
}

bool Mixer::parameter(std::string_view name, float& decibels) const {
  for (const Group& g : groups_)
    if (g.parameter == name) {
      decibels = g.decibels;
      return true;
    }
  return false;
}

float Mixer::group_gain(std::string_view group) const {
  const Group* g = find_group(group);
  // An unknown group name falls back to the first group, so the list must not be empty.
  if (!g) g = &groups_.front();
  float gain = 1;
  // Gains multiply up the chain until a negative parent index: a group at -20 dB under a parent at
  // -20 dB gives 0.1 * 0.1 = 0.01. A parent chain must not loop, or this would not end.
  for (; g; g = g->parent < 0 ? nullptr : &groups_[static_cast<std::size_t>(g->parent)])
    gain *= gain_from_decibels(g->decibels);
  return gain;
}

// Returns each group to a gain of 1 and keeps the groups themselves; the listener is not called.
void Mixer::reset() {
  for (Group& g : groups_) g.decibels = 0;
}

void register_audio_classes() { ClassRegistry::add(AudioSource::class_desc()); }

// Both file types load as SoundClip from the same folder, so code that uses a sound need not know
// its format.
void register_audio_assets(AssetLibrary& library) {
  library.add_loader("SoundClip", "sounds", ".ogg",
                     AssetLibrary::reporting([](const std::string& file, const std::string& name,
                                                std::string* why) -> std::shared_ptr<Asset> {
                       return load_sound_clip_ogg(file, name, why);
                     }));
  library.add_loader("SoundClip", "sounds", ".wav",
                     AssetLibrary::reporting([](const std::string& file, const std::string& name,
                                                std::string* why) -> std::shared_ptr<Asset> {
                       return load_sound_clip_wav(file, name, why);
                     }));
  library.add_builtin("MixerAsset", "Mixer", std::make_shared<MixerAsset>());
}

}  // namespace vx
