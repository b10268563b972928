// The engine's measure of interface text against the font the window draws it with: a line is
// never drawn wider or taller than the engine measured it, so a layout that fits in the tests
// fits in the window.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "desktop/text_cache.h"
#include "platform/ui/text_layout.h"

namespace vx::desktop {
namespace {

// Every text the content writes (labels, the orders' texts), and a few the game writes.
void collect(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (value.is_string() && (key == "text" || key == "ClientName" || key == "shortDiscription" ||
                                key == "longDiscription"))
        out.insert(value.get<std::string>());
      collect(value, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) collect(v, out);
  }
}

std::set<std::string> content_texts() {
  std::set<std::string> out = {"You Need To Disassemble All Parts In order to Replace or Repair",
                               "AV WA To Ty LT", "0123456789 %/+$", "Loading progress: 100%"};
  const std::filesystem::path root = std::filesystem::path(VX_SOURCE_DIR) / "content";
  for (const char* folder : {"scenes", "templates"})
    for (const auto& e : std::filesystem::directory_iterator(root / folder)) {
      std::ifstream in(e.path());
      collect(nlohmann::json::parse(in), out);
    }
  return out;
}

TEST(DesktopText, TheFontDrawsNoLineWiderOrTallerThanTheEngineMeasures) {
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
  const std::set<std::string> texts = content_texts();
  ASSERT_GT(texts.size(), 50u);
  for (int px : {16, 21, 23, 28, 30, 36, 48, 60}) {
    TTF_Font* font = TTF_OpenFont(TextCache::kFontPath, px);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    EXPECT_LE(TTF_FontLineSkip(font), line_height(px)) << px;
    for (const std::string& text : texts) {
      for (const TextLine& line : layout_text(text, px, 0).lines) {
        if (line.text.empty()) continue;
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, line.text.c_str(), &w, &h), 0);
        EXPECT_LE(static_cast<float>(w), line.width) << px << " px: " << line.text;
        // Nor much narrower: kerning takes little.
        EXPECT_GE(static_cast<float>(w), text_width(line.text, px) * 0.95f - 1)
            << px << " px: " << line.text;
        EXPECT_LE(static_cast<float>(h), line_height(px)) << px << " px: " << line.text;
      }
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace vx::desktop
