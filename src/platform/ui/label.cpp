#include "platform/ui/label.h"

namespace vx {

std::vector<std::pair<std::string, int>> enum_values(TextAlignment) {
  return {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
          {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
          {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
}

VX_DEFINE_CLASS(Label)
void Label::describe(ClassBuilder<Label>& b) {
  b.field("text", &Label::text)
      .field("font_size", &Label::font_size)
      .field("alignment", &Label::alignment);
}

}  // namespace vx
