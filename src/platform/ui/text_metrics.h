#pragma once

namespace vx {

// The interface font's measure (DejaVu Sans, regular and bold), built in so that a label is
// measured the same headless, in tests and in the window, where the renderer draws the lines
// this measure breaks. Kerning is left out: it only ever brings letters closer, so a line
// measured here is never narrower than it is drawn.
inline constexpr float kUnitsPerEm = 2048;
inline constexpr float kWidestUnits = 2259;             // the bold W
inline constexpr float kLineHeightEm = 2384.0f / 2048;  // ascent plus descent
inline constexpr float kLineEndsEm = 0.1f;  // ink past the advances at a line's two ends

// The advance of one character in ems.
float glyph_advance_em(char32_t c, bool bold = false);

}  // namespace vx
