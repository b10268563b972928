#pragma once

#include <string>

struct Mix_Chunk;

namespace vx::desktop {

// The mixer's copy of a sound file, converted to the opened device's format. Ogg Vorbis is
// decoded by the engine's own reader (the same on every target, the browser's too) and handed to
// the mixer as PCM; other files are the mixer's to read. Null when it cannot, the reason in *why.
Mix_Chunk* load_sound_chunk(const std::string& path, std::string* why);

}  // namespace vx::desktop
