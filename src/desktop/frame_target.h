#pragma once

#include <glm/glm.hpp>

namespace vx::desktop {

// Where the world is drawn: a multisampled picture (the samples asked for, fewer when the
// driver has fewer) that is resolved into the window's own, single-sampled one before the interface
// is drawn over it, so that edges of models are smooth and the flat interface costs no extra
// samples. Without multisampling (or a driver that refuses the buffers) the world goes straight
// into the window's picture.
class FrameTarget {
 public:
  explicit FrameTarget(int samples);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the picture to draw the world into, made or remade at `size`.
  void begin(glm::ivec2 size);
  // Copies the world's picture into the window's and binds that; nothing when already done.
  void resolve();
  int samples() const { return samples_; }

 private:
  void release();
  bool make(glm::ivec2 size);

  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  glm::ivec2 size_{0};
  int wanted_ = 4;
  int samples_ = 0;
  bool open_ = false;
  bool refused_ = false;  // the driver would not make the buffers: draw without
};

}  // namespace vx::desktop
