#include "platform/render/screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/sprite.h"

namespace vx {
namespace {
struct ScreenState {
  int width = Screen::kHeadlessWidth;
  int height = Screen::kHeadlessHeight;
  Screen::Capturer capturer;
};
ScreenState& state() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }

void Screen::set_size(int width, int height) {
  state().width = std::max(width, 1);
  state().height = std::max(height, 1);
}

void Screen::set_capturer(Capturer capturer) { state().capturer = std::move(capturer); }

bool Screen::capture(const std::string& path) {
  if (state().capturer) return state().capturer(path);
  // Opaque dark grey, so that a capture is visibly an image and not an empty file.
  const std::size_t n = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
  std::vector<std::uint8_t> rgba(n * 4);
  for (std::size_t i = 0; i < n; ++i) {
    rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 32;
    rgba[i * 4 + 3] = 255;
  }
  if (write_png(path, width(), height(), rgba)) return true;
  log::error("screen capture: cannot write " + path);
  return false;
}

}  // namespace vx
