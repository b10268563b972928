#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace vx {

struct TextLine {
  std::string text;
  float width = 0;
};

// A label's text broken into lines for a width, as every renderer draws it.
struct TextBlock {
  std::vector<TextLine> lines;
  glm::vec2 size{0.0f};  // the widest line, and the lines' height together
  float line_height = 0;
  // The first word wider than the width on its own: it is kept whole on its line (never broken
  // inside), so it runs out of the rectangle. Empty when every word fits.
  std::string unbroken_word;
};

// The whole pixel size the font is drawn at for a size in screen pixels.
int text_pixels(float px);
float line_height(int px);
// The sum of the letters' advances.
float text_width(std::string_view text, int px, bool bold = false);
// A line as wide as it is drawn: the advances and what the first and last letters reach past them.
float line_width(std::string_view text, int px, bool bold = false);

// Breaks at blanks and line feeds only, a line as long as the width allows (no width, or one
// smaller than the font: line feeds only). Blanks at the start of a paragraph stay; those
// where a line ends are dropped.
TextBlock layout_text(std::string_view text, int px, float wrap_width, bool bold = false);

// The bottom-left corner of a block of `size` pixels placed in rect as the alignment says, on
// whole pixels.
glm::vec2 align_block(const ScreenRect& rect, glm::vec2 size, TextAlignment alignment);

// Where the text of a label drawn in rect at px screen pixels lies on the screen.
struct PlacedText {
  TextBlock block;
  ScreenRect ink;  // the block's rectangle
};
PlacedText place_text(const std::string& text, float px, const ScreenRect& rect,
                      TextAlignment alignment, bool bold = false);

}  // namespace vx
