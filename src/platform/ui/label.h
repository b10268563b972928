#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui_graphic.h"

namespace vx {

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
inline const char* enum_type_name(TextAlignment) { return "TextAlignment"; }
std::vector<std::pair<std::string, int>> enum_values(TextAlignment);

// A text label drawn inside its rectangle; font_size is in reference pixels.
class Label : public UiGraphic {
  VX_CLASS(Label, UiGraphic)

 public:
  std::string text;
  int font_size = 14;
  TextAlignment alignment = TextAlignment::TopLeft;
};

}  // namespace vx
