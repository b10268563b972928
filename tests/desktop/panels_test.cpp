// The share sheet's texts wrap inside its panel, an address without blanks too.
#include "desktop/panels.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/text_layout.h"

namespace vx::desktop {
namespace {

TEST(SharePanelText, WordsTooWideAreBrokenBetweenLettersAndTheRestIsLeftAlone) {
  const int px = 22;
  const float width = 200;
  struct Case {
    std::string text;
  } cases[] = {
      {"Address: https://play.google.com/store/apps/details?id=com.voltaryx.workshop.repair"},
      {"Text: fixed a radio today\nAddress: https://example.org/" + std::string(80, 'x')},
      {"Caf\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Breaking comes first, at the same size and width as the layout after it; an empty
    // unbroken_word then means no word was left that the layout could not fit.
    const std::string broken = break_long_words(c.text, px, width);
    const TextBlock block = layout_text(broken, px, width);
    EXPECT_TRUE(block.unbroken_word.empty()) << block.unbroken_word;
    for (const TextLine& line : block.lines) EXPECT_LE(line.width, width + 2) << line.text;
    // Newlines are dropped from both sides, since the second text has one of its own; the rest
    // must match byte for byte, so no letter may be lost, added or moved.
    std::string letters = broken;
    std::erase(letters, '\n');
    std::string original = c.text;
    std::erase(original, '\n');
    EXPECT_EQ(letters, original) << "only line breaks are added";
  }
  // Words that already fit come back with nothing inserted.
  EXPECT_EQ(break_long_words("Text: a short line", px, width), "Text: a short line");
}

}  // namespace
}  // namespace vx::desktop
