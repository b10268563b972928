#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace vx {

class Sprite;

// The size of the drawing surface in pixels (headless: 1280×720 unless set) and what is on it.
// The desktop renderer sets the size on every resize and installs a reader that reads back its
// frame; headless, the interface layer installs a reader that draws the interface in software,
// so that a capture always shows what a player would see of the interface.
class Screen {
 public:
  static constexpr int kHeadlessWidth = 1280;
  static constexpr int kHeadlessHeight = 720;

  static int width();
  static int height();
  static glm::vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  static void set_size(int width, int height);

  // The screen's picture, rows from the top, of the screen's size; null when it cannot be had.
  using Reader = std::function<std::shared_ptr<Sprite>()>;
  static void set_reader(Reader backend);  // empty: the software reader
  static void set_software_reader(Reader reader);

  // The pixels of the screen rectangle at (x, y) from the bottom-left, width × height, rows from
  // the top; the part outside the screen is transparent black. Null (with an error line) when
  // there is no reader or the size is not positive.
  static std::shared_ptr<Sprite> read_pixels(int x, int y, int width, int height);

  // Writes a PNG of the screen to a path given from outside the game (the command line); false
  // (with an error line) when it cannot.
  static bool capture(const std::string& path);
  // The game's capture: once the current frame has been drawn, a PNG of the screen is written
  // whole into the persistent data folder under file_name (a plain name, no folders). Refused
  // names and failed writes leave an error line and no file.
  static void capture_to_data_folder(std::string file_name);
  // Engine side: takes the captures asked for so far (the render pass calls it once per frame);
  // an engine that ends drops those it did not take.
  static void take_pending_captures();
  static void drop_pending_captures();
};

}  // namespace vx
