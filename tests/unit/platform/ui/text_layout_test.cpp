// The one measure of interface text: widths from the font's advances, lines broken at blanks only.
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include "platform/ui/text_metrics.h"

namespace vx::test {
namespace {

TEST(TextLayout, WidthsAreTheFontsAdvancesAtThePixelSize) {
  // "W" is 2025 units, "i" 569, a blank 651, at 2048 to the em.
  EXPECT_FLOAT_EQ(text_width("W", 2048), 2025);
  EXPECT_FLOAT_EQ(text_width("Wi W", 2048), 2025 + 569 + 651 + 2025);
  EXPECT_FLOAT_EQ(text_width("W", 2048, true), 2259);
  // Characters outside the table (here the euro sign, and a stray continuation byte) are as wide
  // as the widest letter, never narrower.
  EXPECT_FLOAT_EQ(text_width("\xe2\x82\xac", 2048), kWidestUnits);
  EXPECT_FLOAT_EQ(text_width("\x80", 2048), kWidestUnits);
  EXPECT_FLOAT_EQ(text_width("\xc3\xa9", 2048), 1260);  // é, two bytes, one letter
  EXPECT_EQ(text_pixels(22.5f), 23);
  EXPECT_EQ(line_height(28), 33);
}

TEST(TextLayout, BreaksAtBlanksAndKeepsALongWordWhole) {
  const int px = 20;
  const float two_words = line_width("ONE TWO", px);
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
    std::string unbroken;
  };
  const Case cases[] = {
      {"ONE TWO THREE", two_words + 1, {"ONE TWO", "THREE"}, ""},
      {"ONE TWO THREE", 0, {"ONE TWO THREE"}, ""},
      {"ONE  TWO", 1000, {"ONE  TWO"}, ""},                       // blanks inside a line stay
      {" + 50  $ ", 1000, {" + 50  $"}, ""},                      // leading kept, trailing dropped
      {"A\nB C", 1000, {"A", "B C"}, ""},                         // line feeds always break
      {"BROKEN", line_width("BROKE", px), {"BROKEN"}, "BROKEN"},  // never BROKE / N
      {"AN UNBREAKABLE WORD",
       line_width("AN UNBR", px),
       {"AN", "UNBREAKABLE", "WORD"},
       "UNBREAKABLE"},
      {"NARROW", 10, {"NARROW"}, ""},  // narrower than the font: no wrapping at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextBlock b = layout_text(c.text, px, c.wrap);
    std::vector<std::string> lines;
    for (const TextLine& l : b.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(b.unbroken_word, c.unbroken);
    EXPECT_FLOAT_EQ(b.size.y, line_height(px) * static_cast<float>(c.lines.size()));
  }
}

TEST(TextLayout, AlignmentPlacesTheBlockInItsRectangle) {
  const ScreenRect r{{0, 0}, {100, 50}};
  const glm::vec2 s{20, 10};
  EXPECT_EQ(align_block(r, s, TextAlignment::TopLeft), glm::vec2(0, 40));
  EXPECT_EQ(align_block(r, s, TextAlignment::Center), glm::vec2(40, 20));
  EXPECT_EQ(align_block(r, s, TextAlignment::BottomRight), glm::vec2(80, 0));
  const PlacedText p = place_text("HI", 20, {{0, 0}, {200, 100}}, TextAlignment::Center);
  EXPECT_NEAR(p.ink.center().x, 100, 0.5f);
  EXPECT_NEAR(p.ink.size().y, line_height(20), 1e-4);
}

}  // namespace
}  // namespace vx::test
