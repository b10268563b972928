#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/geometry.h"
#include "platform/render/mesh_renderer.h"

namespace vx {
class Image;
class World;
}  // namespace vx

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

// What the window shows besides the world and its interface, hashed by their owner (the panels).
struct FrameInputs {
  glm::vec2 drawable{0.0f};
  double seconds = 0;                      // the clock the highlight breathes by
  const Image* pressed_graphic = nullptr;  // the held button's graphic, drawn darker
  std::uint64_t panels = 0;
};

// Equal for two frames only when they draw the same picture, as far as the renderer's inputs
// tell: the drawable size, the main camera, the world's draws in view and the lights, the
// interface's draws, the held button and the panels. Anything the renderer reads must be here, or
// a changed picture would stay off screen. A draw out of view counts for nothing, so that
// something turning behind the player forces no frames; the shadow it may throw into view is
// left to the desktop's regular redraw.
class FrameSignature {
 public:
  std::uint64_t of(const World& world, const FrameInputs& inputs);
  // The world's draws that can show in the view from clip_from_world (the camera's projection
  // times its view).
  std::vector<MeshDraw> picture_draws(const World& world, const glm::mat4& clip_from_world);

 private:
  struct Bounds {
    const glm::vec3* positions = nullptr;  // with the count: a mesh rebuilt at the same address
    std::size_t count = 0;                 // is measured again
    Aabb box;
  };
  const Aabb& local_bounds(const Mesh& mesh);

  std::unordered_map<const Mesh*, Bounds> bounds_;
};

}  // namespace vx::desktop
