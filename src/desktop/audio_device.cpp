#include "desktop/audio_device.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "desktop/sound_chunk.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace vx::desktop {

namespace {
constexpr int kChannels = 32;

#ifndef __EMSCRIPTEN__
// ALSA's library writes a page of errors to the terminal while SDL looks for a sound card that
// is not there; the one line the game logs says it better. The library is only looked up (SDL
// loads it the same way), so the build needs no ALSA of its own.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void alsa_quiet(const char*, int, const char*, int, const char*, ...) {}

class AlsaErrorsSilenced {
 public:
  AlsaErrorsSilenced() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (library_) set_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (set_) set_(&alsa_quiet);
  }
  ~AlsaErrorsSilenced() {
    if (set_) set_(nullptr);  // ALSA's own reporting again, for what happens later
    if (library_) dlclose(library_);
  }
  AlsaErrorsSilenced(const AlsaErrorsSilenced&) = delete;
  AlsaErrorsSilenced& operator=(const AlsaErrorsSilenced&) = delete;

 private:
  using SetHandler = int (*)(AlsaErrorHandler);
  void* library_;
  SetHandler set_ = nullptr;
};
#else
// A browser has no ALSA to quieten.
struct AlsaErrorsSilenced {};
#endif

bool open_sound_device() {
  [[maybe_unused]] AlsaErrorsSilenced quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) == 0;
}

}  // namespace

AudioDevice::AudioDevice() {
  if (!open_sound_device()) {
    log::info(std::string("no sound device, playing silent: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  channels_.resize(kChannels);
  ok_ = true;
  AudioSource::set_play_listener([this](const AudioSource& s) { play(s); });
  AudioSource::set_stop_listener([this](const AudioSource& s) { stop(s); });
}

AudioDevice::~AudioDevice() {
  if (!ok_) return;
  AudioSource::set_play_listener({});
  AudioSource::set_stop_listener({});
  Mix_HaltChannel(-1);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) return it->second;
  std::string why;
  Mix_Chunk* c = load_sound_chunk(path, &why);
  if (!c) log::error("cannot decode the sound " + path + ": " + why);
  chunks_[path] = c;
  return c;
}

void AudioDevice::play(const AudioSource& s) {
  const SoundClip* clip = s.played_clip();
  if (!clip || clip->path.empty()) return;
  Mix_Chunk* c = chunk(clip->path);
  if (!c) return;
  // A one-shot plays over whatever the source already plays; a plain play replaces it.
  const bool one_shot = clip != s.clip.get();
  if (!one_shot) stop(s);
  const int loops = !one_shot && s.loop ? -1 : 0;
  int ch = 0;
  while (ch < kChannels && Mix_Playing(ch)) ++ch;
  if (ch == kChannels) return;  // every channel busy: this sound is dropped
  channels_[static_cast<std::size_t>(ch)] = {one_shot ? nullptr : &s, s.mixer_group,
                                             s.played_volume()};
  const float v = s.played_volume() * Mixer::instance().group_gain(s.mixer_group);
  Mix_Volume(ch, static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  Mix_PlayChannel(ch, c, loops);
}

void AudioDevice::stop(const AudioSource& s) {
  for (int ch = 0; ch < kChannels; ++ch) {
    Channel& c = channels_[static_cast<std::size_t>(ch)];
    if (c.owner != &s) continue;
    c.owner = nullptr;
    Mix_HaltChannel(ch);
  }
}

void AudioDevice::update() {
  if (!ok_) return;
  const Mixer& mixer = Mixer::instance();
  for (int ch = 0; ch < kChannels; ++ch) {
    Channel& c = channels_[static_cast<std::size_t>(ch)];
    if (!Mix_Playing(ch)) {
      c.owner = nullptr;
      continue;
    }
    const float v = std::clamp(c.volume * mixer.group_gain(c.group), 0.0f, 1.0f);
    Mix_Volume(ch, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
  }
}

}  // namespace vx::desktop
