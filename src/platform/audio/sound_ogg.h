#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio/audio.h"

namespace vx {

// Reads an Ogg Vorbis sound's headers and its length (from the last page's sample position)
// through stb_vorbis; the desktop audio device decodes `path` when it plays. Null when it is
// not one, or claims more than a sound may be; the reason is logged and stored in *error.
std::shared_ptr<SoundClip> load_sound_clip_ogg(const std::string& path, const std::string& name,
                                               std::string* error = nullptr);
// The same from bytes in memory; the clip's path is `path`.
std::shared_ptr<SoundClip> read_sound_clip_ogg(const unsigned char* bytes, std::size_t size,
                                               const std::string& path, const std::string& name,
                                               std::string* error = nullptr);

}  // namespace vx
