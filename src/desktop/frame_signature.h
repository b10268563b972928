#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "desktop/frame_lists.h"

namespace vx::desktop {

// A running 64-bit hash of what goes into a picture, a word at a time: fast enough to run every
// frame over everything drawn. Not for anything that must resist collisions on purpose.
class PictureHash {
 public:
  void add_bytes(const void* data, std::size_t n);
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void add(const T& v) { add_bytes(&v, sizeof v); }
  void add(std::string_view text) {
    add(text.size());
    add_bytes(text.data(), text.size());
  }
  std::uint64_t value() const;

 private:
  void mix(std::uint64_t word) {
    h_ = (h_ ^ word) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 31;
  }
  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

// What the window shows besides the frame's lists: its size, and the panels' own hash (their
// owner makes it).
struct FrameInputs {
  glm::vec2 drawable{0.0f};
  std::uint64_t panels = 0;
};

// Equal for two frames only when they draw the same picture, as far as the renderer's inputs
// tell: the drawable size, the main camera, the world's draws in view (the aim's glow as it
// breathes at the frame's instant) and the lights, the interface's draws, the held button and the
// panels. Anything the renderer reads must be here, or a changed picture would stay off screen. A
// draw out of view counts for nothing, so that something turning behind the player forces no
// frames; the shadow it may throw into view is left to the desktop's regular redraw.
std::uint64_t frame_signature(const FrameLists& frame, const FrameInputs& inputs);

}  // namespace vx::desktop
