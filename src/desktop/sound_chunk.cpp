/*
 * Loads a sound file as a mixer chunk in one of two ways. Paths ending in .ogg are decoded to
 * 16-bit samples, wrapped in a WAV file built in memory and read back by SDL_mixer; other paths go
 * to SDL_mixer directly. Either way the audio device must be open first, as the mixer converts to
 * its format, and the caller owns the chunk returned.
 */
#include "desktop/sound_chunk.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/audio/sound_ogg.h"

namespace vx::desktop {
namespace {

// Low byte first, as RIFF wants: 0x1234 is written as 34 12.
void put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
void put_tag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

// A RIFF file of the samples: the mixer converts those to the device's rate and channels.
std::vector<unsigned char> wav_of(const SoundSamples& s) {
  const auto channels = static_cast<std::uint32_t>(s.channels);
  const auto rate = static_cast<std::uint32_t>(s.frequency);
  const auto data = static_cast<std::uint32_t>(s.samples.size() * sizeof(std::int16_t));
  std::vector<unsigned char> out;
  out.reserve(44 + data);
  put_tag(out, "RIFF");
  put32(out, 36 + data);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, rate);
  // Bytes per second: 44100 Hz in stereo gives 176400, with 4 bytes per frame in the next field.
  put32(out, rate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  put_tag(out, "data");
  put32(out, data);
  for (std::int16_t v : s.samples) put16(out, static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace

Mix_Chunk* load_sound_chunk(const std::string& path, std::string* why) {
  if (std::filesystem::path(path).extension() != ".ogg") {
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c && why) *why = Mix_GetError();
    return c;
  }
  const auto samples = decode_sound_ogg(path, std::filesystem::path(path).stem().string(), why);
  if (!samples) return nullptr;
  const std::vector<unsigned char> wav = wav_of(*samples);
  // The stream only points into wav, so wav must outlive this call; the final 1 makes the mixer
  // close the stream.
  Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!c && why) *why = Mix_GetError();
  return c;
}

}  // namespace vx::desktop
