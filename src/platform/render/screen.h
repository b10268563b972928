#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace vx {

// The size of the drawing surface in pixels (headless: 1280×720 unless set) and the screen
// capture. The desktop renderer sets the size on every resize and installs a capturer that reads
// back its frame; headless, a capture is a plain image of the screen size.
class Screen {
 public:
  static constexpr int kHeadlessWidth = 1280;
  static constexpr int kHeadlessHeight = 720;

  static int width();
  static int height();
  static glm::vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  static void set_size(int width, int height);

  using Capturer = std::function<bool(const std::string& path)>;
  static void set_capturer(Capturer capturer);  // empty: the headless plain image
  // Writes a PNG of the screen to path; false (with an error line) when it cannot.
  static bool capture(const std::string& path);
};

}  // namespace vx
