/*
 * Declares the text element of the interface and the nine places its text can take in the
 * rectangle. The label only holds data; colour comes from its graphic base.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/ui/ui_graphic.h"

namespace vx {

// Listed row by row from the top, left to right: Center is 4, in row 1 and column 1 counting from
// 0.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
VX_ENUM_NAMES(TextAlignment, {TextAlignment::TopLeft, "TopLeft"}, {TextAlignment::Top, "Top"},
              {TextAlignment::TopRight, "TopRight"}, {TextAlignment::Left, "Left"},
              {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"},
              {TextAlignment::BottomLeft, "BottomLeft"}, {TextAlignment::Bottom, "Bottom"},
              {TextAlignment::BottomRight, "BottomRight"})

// A text label drawn inside its rectangle; font_size is in reference pixels.
class Label : public UiGraphic {
  VX_CLASS(Label, UiGraphic)

 public:
  std::string text;
  int font_size = 14;
  TextAlignment alignment = TextAlignment::TopLeft;
};

}  // namespace vx
