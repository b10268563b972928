#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui_graphic.h"

namespace vx {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
inline const char* enum_type_name(TextAlignment) { return "TextAlignment"; }
std::vector<std::pair<std::string, int>> enum_values(TextAlignment);

// A text label drawn inside its rectangle; fontSize is in reference pixels.
class Text : public Graphic {
  VX_CLASS(Text, Graphic)

 public:
  std::string text;
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace vx
