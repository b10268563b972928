#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace vx {

// Reads an Ogg Vorbis sound's headers and its length (from the last page's sample position)
// through libvorbisfile; the desktop audio device decodes `path` when it plays. Null when it is
// not one, or claims more than a sound may be; the reason is logged and stored in *error.
std::shared_ptr<SoundClip> load_sound_clip_ogg(const std::string& path, const std::string& name,
                                               std::string* error = nullptr);
// The same from bytes in memory; the clip's path is `path`.
std::shared_ptr<SoundClip> read_sound_clip_ogg(const unsigned char* bytes, std::size_t size,
                                               const std::string& path, const std::string& name,
                                               std::string* error = nullptr);

// A sound's samples as a device plays them: 16-bit, the channels interleaved.
struct SoundSamples {
  int channels = 0;
  int frequency = 0;
  std::vector<std::int16_t> samples;
};
// Decodes the whole of an Ogg Vorbis file after the checks of load_sound_clip_ogg, to at most
// 256 MiB of samples; empty when it cannot, the reason logged and stored in *error.
std::optional<SoundSamples> decode_sound_ogg(const std::string& path, const std::string& name,
                                             std::string* error = nullptr);

}  // namespace vx
