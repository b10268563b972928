/*
 * Holds the screen's size and gives access to its picture, for reading pixels and for saving PNG
 * files. All calls share one static state: the size, two readers and a queue of file names.
 * Pictures come from the backend's reader if one is set, otherwise from the software reader.
 * Captures to the data folder happen in two steps: the request only queues a name, and
 * take_pending_captures later writes one picture under all the queued names.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/services/files.h"

namespace vx {
namespace {
struct ScreenState {
  int width = Screen::kHeadlessWidth;
  int height = Screen::kHeadlessHeight;
  Screen::Reader backend;
  Screen::Reader software;
  std::vector<std::string> pending;
};
// Created on first use, so it is ready even when called while other statics are being set up.
ScreenState& state() {
  static ScreenState s;
  return s;
}

// The software reader stands in only when no backend reader is set, not when the backend's returns
// null. Null is logged here, so callers need not explain it again.
std::shared_ptr<Sprite> whole_screen() {
  const ScreenState& s = state();
  const Screen::Reader& reader = s.backend ? s.backend : s.software;
  std::shared_ptr<Sprite> picture = reader ? reader() : nullptr;
  if (!picture) log::error("screen: nothing to read the picture from");
  return picture;
}

// Accepts a name that stays a single entry when joined to a folder. The empty name, "." and ".."
// would mean a folder instead of a file, and a NUL would cut the name short in C file calls.
bool plain_file_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }

// Each side is at least 1, so a window reported as 0 by 0 becomes 1 by 1 and width over height
// stays defined.
void Screen::set_size(int width, int height) {
  state().width = std::max(width, 1);
  state().height = std::max(height, 1);
}

// An empty reader is allowed, and hands reading back to the software one.
void Screen::set_reader(Reader backend) { state().backend = std::move(backend); }
void Screen::set_software_reader(Reader reader) { state().software = std::move(reader); }

// Returns a picture of exactly w by h even where the rectangle leaves the screen. Null means a
// size of zero or less, or no picture to read from.
std::shared_ptr<Sprite> Screen::read_pixels(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) {
    log::error("screen: cannot read " + std::to_string(w) + "×" + std::to_string(h) + " pixels");
    return nullptr;
  }
  std::shared_ptr<Sprite> screen = whole_screen();
  if (!screen) return nullptr;
  // A request for the whole screen gets the picture itself, without a copy.
  if (x == 0 && y == 0 && w == screen->width && h == screen->height) return screen;
  auto out = std::make_shared<Sprite>();
  out->width = w;
  out->height = h;
  // Four bytes per pixel, all zero at first, so parts outside the screen stay transparent black.
  out->pixels().assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  // Rows from the top on both sides; (x, y) counts from the bottom-left of the screen.
  for (int row = 0; row < h; ++row) {
    // On a screen 100 high, y = 10 and h = 20 start at row 100 - 30 = 70 and end at row 89, ten
    // rows above the bottom edge.
    const int screen_row = screen->height - (y + h) + row;
    if (screen_row < 0 || screen_row >= screen->height) continue;
    for (int col = 0; col < w; ++col) {
      const int screen_col = x + col;
      if (screen_col < 0 || screen_col >= screen->width) continue;
      const std::size_t from =
          (static_cast<std::size_t>(screen_row) * static_cast<std::size_t>(screen->width) +
           static_cast<std::size_t>(screen_col)) *
          4;
      const std::size_t to = (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(col)) *
                             4;
      std::copy_n(screen->pixels().begin() + static_cast<std::ptrdiff_t>(from), 4,
                  out->pixels().begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return out;
}

bool Screen::capture(const std::string& path) {
  std::shared_ptr<Sprite> picture = whole_screen();
  if (picture && write_png(path, picture->width, picture->height, picture->pixels())) return true;
  log::error("screen capture: cannot write " + path);
  return false;
}

// The name is checked now, while the caller's mistake is fresh, and the picture is taken later.
void Screen::capture_to_data_folder(std::string file_name) {
  if (!plain_file_name(file_name)) {
    log::error("screen capture: '" + file_name + "' is not a plain file name; refused");
    return;
  }
  state().pending.push_back(std::move(file_name));
}

void Screen::drop_pending_captures() { state().pending.clear(); }

void Screen::take_pending_captures() {
  // The queue is emptied before anything can fail, so a request that cannot be met is dropped and
  // not tried again each frame.
  std::vector<std::string> names = std::move(state().pending);
  state().pending.clear();
  if (names.empty()) return;
  std::shared_ptr<Sprite> picture = whole_screen();
  if (!picture) return;
  // Encoded once, however many names are waiting; they all get the same bytes.
  const std::vector<std::uint8_t> png = encode_png(*picture);
  if (png.empty()) {
    log::error("screen capture: cannot encode the picture");
    return;
  }
  for (const std::string& name : names)
    Files::write_file((Files::data_folder() / name).string(), png);
}

}  // namespace vx
