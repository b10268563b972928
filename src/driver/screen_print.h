#pragma once

#include <cstdint>

namespace vx {
class World;
}

namespace vx::driver {

// What the player sees, as three numbers that change when it changes: the interface as drawn
// (places, colours, pictures, fills, texts), the view (the main camera's pose and lens), and the
// world's touchable things (the poses of objects with enabled colliders, and which material
// every drawn mesh wears). Decorations that move on their own and can be neither touched nor
// aimed at (fan blades, a pulsing marker) are left out of the world's number.
struct ScreenPrint {
  std::uint64_t interface = 0;
  std::uint64_t view = 0;
  std::uint64_t world = 0;

  bool operator==(const ScreenPrint&) const = default;
};

ScreenPrint screen_print(const World& world);

}  // namespace vx::driver
