// Arbitrary bytes as an Ogg Vorbis sound: the headers and the length the engine reads.
#include "fuzz_target.h"
#include "fuzz_file.h"
#include "platform/audio/sound_ogg.h"

VX_FUZZ_TARGET(ogg) {
  vx::fuzz::quiet_log();
  std::string why;
  (void)vx::read_sound_clip_ogg(data, size, "Fuzz.ogg", "Fuzz", &why);
  return 0;
}
