/*
 * Measures text from built-in letter advances and breaks it into lines placed on whole pixels.
 * place_text rounds the font size, layout_text splits at line feeds, add_paragraph fills lines
 * with words up to the wrap width, and align_block positions the finished block. A candidate line
 * is measured as a whole, blanks included, rather than summed word by word.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text_metrics.h"

namespace vx {
namespace {

// The next character of UTF-8 text; a byte that starts no valid sequence counts as one
// character of its own.
char32_t next_char(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  // The lead byte tells how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3.
  const std::size_t extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
  // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte, so
  // callers' loops advance and nothing is read past the end.
  if ((b >= 0x80 && b < 0xc0) || i + extra >= s.size()) {
    ++i;
    return b < 0x80 ? b : 0xfffd;
  }
  // The mask keeps the lead byte's payload bits. For 0xC3, extra is 1, the mask 0x1F and the
  // payload 3; a following 0xA9 then makes (3 << 6) | 0x29 = 0xE9.
  char32_t c = extra ? b & (0x7f >> (extra + 1)) : b;
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) {
      ++i;
      return 0xfffd;
    }
    c = (c << 6) | (byte(i + k) & 0x3f);
  }
  i += 1 + extra;
  return c;
}

struct Word {
  std::size_t begin, end;
};

std::vector<Word> words_of(std::string_view paragraph) {
  std::vector<Word> out;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    while (i < paragraph.size() && paragraph[i] == ' ') ++i;
    const std::size_t begin = i;
    while (i < paragraph.size() && paragraph[i] != ' ') ++i;
    if (i > begin) out.push_back({begin, i});
  }
  return out;
}

void add_paragraph(TextBlock& block, std::string_view paragraph, int px, float wrap, bool bold) {
  const std::vector<Word> words = words_of(paragraph);
  if (words.empty()) {
    // An empty or all-blank paragraph still takes up a line, so blank lines keep their height.
    block.lines.push_back({});
    return;
  }
  auto line_of = [&](std::size_t from, std::size_t to) {
    const std::string_view t = paragraph.substr(from, to - from);
    return TextLine{std::string(t), line_width(t, px, bold)};
  };
  std::size_t from = 0;  // the first line keeps the paragraph's leading blanks
  std::size_t last_end = 0;
  bool open = false;
  for (const Word& w : words) {
    const TextLine alone = line_of(w.begin, w.end);
    // Only the first word that is too wide is recorded; it is still placed on a line below like
    // the others.
    if (wrap > 0 && alone.width > wrap && block.unbroken_word.empty())
      block.unbroken_word = alone.text;
    if (open && wrap > 0 && line_of(from, w.end).width > wrap) {
      block.lines.push_back(line_of(from, last_end));
      from = w.begin;
    }
    open = true;
    last_end = w.end;
  }
  block.lines.push_back(line_of(from, last_end));
}

}  // namespace

int text_pixels(float px) { return std::max(1, static_cast<int>(std::lround(px))); }

float line_height(int px) { return std::ceil(static_cast<float>(px) * kLineHeightEm); }

float text_width(std::string_view text, int px, bool bold) {
  float em = 0;
  for (std::size_t i = 0; i < text.size();) em += glyph_advance_em(next_char(text, i), bold);
  return em * static_cast<float>(px);
}

float line_width(std::string_view text, int px, bool bold) {
  if (text.empty()) return 0;
  // The drawn line is the letters' ink, which reaches a little past the advances at its ends.
  return text_width(text, px, bold) + kLineEndsEm * static_cast<float>(px) + 1.0f;
}

TextBlock layout_text(std::string_view text, int px, float wrap_width, bool bold) {
  TextBlock block;
  block.line_height = line_height(px);
  if (text.empty()) return block;
  // A width under one font size turns wrapping off: at 20 px a wrap_width of 15 becomes 0, which
  // add_paragraph takes as no limit.
  const float wrap = wrap_width >= static_cast<float>(px) ? wrap_width : 0.0f;
  std::size_t start = 0;
  while (true) {
    // Text ending in a line feed gets one more, empty line, because the search continues from the
    // position after it.
    const std::size_t end = text.find('\n', start);
    add_paragraph(block, text.substr(start, end == std::string_view::npos ? end : end - start), px,
                  wrap, bold);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (const TextLine& l : block.lines) block.size.x = std::max(block.size.x, l.width);
  block.size.y = block.line_height * static_cast<float>(block.lines.size());
  return block;
}

glm::vec2 align_block(const ScreenRect& r, glm::vec2 size, TextAlignment alignment) {
  // The enum is read as a grid of three columns, row by row from the top left: value 5 gives
  // column 2 and row 1, the middle right. Its order must not change without this arithmetic.
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;  // row 0 is the top
  const float x = column == 0   ? r.min.x
                  : column == 1 ? (r.min.x + r.max.x - size.x) * 0.5f
                                : r.max.x - size.x;
  // Screen y grows upwards here, so the top row hangs from max.y and the result is the block's
  // lower corner.
  const float y = row == 0   ? r.max.y - size.y
                  : row == 1 ? (r.min.y + r.max.y - size.y) * 0.5f
                             : r.min.y;
  return {std::round(x), std::round(y)};
}

PlacedText place_text(const std::string& text, float px, const ScreenRect& rect,
                      TextAlignment alignment, bool bold) {
  PlacedText out;
  // The width is rounded up, so a rectangle 99.2 pixels wide wraps at 100.
  out.block = layout_text(text, text_pixels(px), std::ceil(rect.size().x), bold);
  const glm::vec2 corner = align_block(rect, out.block.size, alignment);
  out.ink = {corner, corner + out.block.size};
  return out;
}

}  // namespace vx
