// Arbitrary bytes as a picture file (sprites/NAME.png).
#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/render/sprite.h"

VX_FUZZ_TARGET(png) {
  vx::fuzz::quiet_log();
  std::string why;
  auto sprite = vx::load_sprite_png(vx::fuzz::input_file(data, size, "Fuzz.png"), "Fuzz", &why);
  if (sprite && sprite->pixels().size() != static_cast<std::size_t>(sprite->width) *
                                               static_cast<std::size_t>(sprite->height) * 4)
    __builtin_trap();  // a picture whose pixels do not fill it would be read past its end
  return 0;
}
