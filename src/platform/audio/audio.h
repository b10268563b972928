#pragma once

// Sound: clips read from content, audio sources that play them, and the mixer's groups with their
// decibel parameters. It needs the scene and content; the sound device is the backend's, and
// headless a play is only traced.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/const_asset_type.h"
#include "platform/scene/component.h"

namespace vx {

class AssetLibrary;

// A sound in content. Only the header is read here; the desktop audio device decodes `path`.
class SoundClip : public Asset {
 public:
  static const char* asset_kind() { return "SoundClip"; }

  float length = 0;  // seconds
  int channels = 0;
  int frequency = 0;  // samples per second
  std::string path;
};

// A sound file refused: "sound NAME: WHY" logged and stored in *error; null, for the reader to
// return. Every sound reader refuses through it, so the refusals read alike.
std::shared_ptr<SoundClip> refuse_sound(const std::string& name, const std::string& why,
                                        std::string* error);

// Reads the header of a PCM (or float) WAV file. Null when it is not one; the reason is logged
// and stored in *error.
std::shared_ptr<SoundClip> load_sound_clip_wav(const std::string& path, const std::string& name,
                                               std::string* error = nullptr);

// Plays a clip through a mixer group. Headless there is no sound: a play is a call of the play
// listener (the trace), and the source counts as playing for the clip's length in real time
// (whatever the time scale), or until stopped when it loops. play_on_enable plays each time the
// source is enabled; disabling it stops it.
class AudioSource : public Component {
  VX_CLASS(AudioSource, Component)

 public:
  std::shared_ptr<const SoundClip> clip;
  std::string mixer_group = "Master";
  float volume = 1;
  bool loop = false;
  bool play_on_enable = true;

  void play();
  // The clip over whatever plays, once; the listener sees it as played_clip().
  void play_once(std::shared_ptr<const SoundClip> one_shot, float volume_scale = 1);
  void stop();
  bool is_playing() const;
  // What the last play started, and at what volume (before the mixer).
  const SoundClip* played_clip() const { return played_.get(); }
  float played_volume() const { return played_volume_; }
  // The volume the device uses: the source's times its mixer group's gain.
  float effective_volume() const;

  using Listener = std::function<void(const AudioSource&)>;
  static void set_play_listener(Listener listener);
  static void set_stop_listener(Listener listener);  // for the device: cut the sound

  void on_enable() override;
  void on_disable() override;

 private:
  void start(std::shared_ptr<const SoundClip> what, float volume_scale, bool looping);

  std::shared_ptr<const SoundClip> played_;
  float played_volume_ = 0;
  double started_at_ = 0;
  bool playing_ = false;
  bool looping_ = false;
};

// The groups "Master", "BG" and "UI" (the last two inside Master), each with an exposed decibel
// parameter: "MASTER_VOL", "BG_VOL", "UI_VOL". Gain = 10^(dB / 20), a group's gain includes
// Master's. One mixer for the process.
class Mixer {
 public:
  static Mixer& instance();

  // False (and nothing changes) for an unknown parameter. The listener hears every accepted
  // set, changed or not (the headless trace).
  bool set_parameter(std::string_view name, float decibels);
  using Listener = std::function<void(std::string_view parameter, float decibels)>;
  static void set_listener(Listener listener);
  bool parameter(std::string_view name, float& decibels) const;
  // An unknown group plays through Master.
  float group_gain(std::string_view group) const;
  void reset();  // every parameter back to 0 dB

  static float gain_from_decibels(float decibels);

 private:
  struct Group {
    std::string name, parameter;
    float decibels = 0;
    int parent = -1;
  };
  const Group* find_group(std::string_view name) const;
  std::vector<Group> groups_{
      {"Master", "MASTER_VOL", 0, -1}, {"BG", "BG_VOL", 0, 0}, {"UI", "UI_VOL", 0, 0}};
};

// The mixer as content, so that a scene can hand it to a component by name ("Mixer"). There is
// one mixer for the process: the asset only forwards to Mixer::instance().
class MixerAsset : public Asset {
 public:
  static const char* asset_kind() { return "MixerAsset"; }
  bool set_parameter(std::string_view name, float decibels) const {
    return Mixer::instance().set_parameter(name, decibels);
  }
  bool parameter(std::string_view name, float& decibels) const {
    return Mixer::instance().parameter(name, decibels);
  }
};

// Registers the audio source class.
void register_audio_classes();
// The readers of "SoundClip" (sounds/NAME.ogg, else sounds/NAME.wav) and the built-in
// "MixerAsset" named "Mixer".
void register_audio_assets(AssetLibrary& library);

}  // namespace vx
