#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace vx {
class AudioSource;
}

namespace vx::desktop {

// Plays audio sources through SDL2_mixer: each play of a source takes a channel, at the source's
// volume times its mixer group's gain (followed every frame, so the volume sliders act on what is
// already playing); a looping clip loops until its source stops. Without a sound device the game
// runs silent.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool ok() const { return ok_; }
  void update();

 private:
  struct Channel {
    const AudioSource* owner = nullptr;
    std::string group;
    float volume = 0;
  };
  void play(const AudioSource& source);
  void stop(const AudioSource& source);
  Mix_Chunk* chunk(const std::string& path);

  bool ok_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Channel> channels_;
};

}  // namespace vx::desktop
