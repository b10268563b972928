// Arbitrary bytes as a sound file (sounds/NAME.wav): only its header is read here.
#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/audio/audio.h"

VX_FUZZ_TARGET(wav) {
  vx::fuzz::quiet_log();
  std::string why;
  auto clip = vx::load_sound_clip_wav(vx::fuzz::input_file(data, size, "Fuzz.wav"), "Fuzz", &why);
  (void)clip;
  return 0;
}
