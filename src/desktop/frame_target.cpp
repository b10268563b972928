/*
 * Owns a multisampled framebuffer and its colour and depth renderbuffers. Each frame calls begin,
 * draws the world, then calls resolve to copy the colour into the window's framebuffer. When the
 * buffers cannot be made, framebuffer 0 stands in and resolve does nothing.
 */
#include "desktop/frame_target.h"

#include <algorithm>

#include "desktop/gl.h"

namespace vx::desktop {

FrameTarget::FrameTarget(int samples) : wanted_(samples) {}

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  samples_ = 0;
}

bool FrameTarget::make(glm::ivec2 size) {
  release();
  int most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const int samples = std::min(most, wanted_);
  // One sample gives no smoothing: with 4 wanted and a driver limit of 1, the minimum is 1 and no
  // buffers are made.
  if (samples < 2) return false;
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    release();
    return false;
  }
  samples_ = samples;
  size_ = size;
  return true;
}

void FrameTarget::begin(glm::ivec2 size) {
  // A refusal is remembered, so later frames do not try again even at a new size. make has then
  // released everything, and the zero framebuffer_ bound below is the window's.
  if (!refused_ && (!framebuffer_ || size != size_)) refused_ = !make(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  open_ = framebuffer_ != 0;
}

void FrameTarget::resolve() {
  if (!open_) return;
  open_ = false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles have the same size, as a multisample resolve must not scale. Depth is not
  // copied.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace vx::desktop
