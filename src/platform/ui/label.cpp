#include "platform/ui/label.h"

namespace vx {

std::vector<std::pair<std::string, int>> enum_values(TextAlignment) {
  return {{"TopLeft", 0},  {"Top", 1},  {"TopRight", 2},
          {"Left", 3}, {"Center", 4}, {"Right", 5},
          {"BottomLeft", 6},  {"Bottom", 7},  {"BottomRight", 8}};
}

VX_DEFINE_CLASS(Label)
void Label::describe(ClassBuilder<Label>& b) {
  b.field("text", &Label::text)
      .field("font_size", &Label::font_size)
      .field("alignment", &Label::alignment);
}

}  // namespace vx
