// Arbitrary bytes as a picture file (sprites/NAME.png).
#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/render/sprite.h"

VX_FUZZ_TARGET(png) {
  vx::fuzz::quiet_log();
  std::string why;
  auto sprite = vx::load_sprite_png(vx::fuzz::input_file(data, size, "Fuzz.png"), "Fuzz", &why);
  if (!sprite) return 0;
  // Pixels are decoded on first use; data that does not decode leaves them empty, which every
  // reader takes as a picture it cannot show. Pixels that do not fill the picture would be read
  // past their end.
  const std::size_t got = sprite->pixels().size();
  if (got != 0 &&
      got != static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4)
    __builtin_trap();
  return 0;
}
