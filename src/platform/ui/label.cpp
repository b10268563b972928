#include "platform/ui/label.h"

namespace vx {

std::vector<std::pair<std::string, int>> enum_values(TextAlignment) {
  return {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
          {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
          {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
}

VX_DEFINE_CLASS(Text)
void Text::describe(ClassBuilder<Text>& b) {
  b.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment);
}

}  // namespace vx
