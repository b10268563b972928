/*
 * Describes a label's text, font size and alignment as authored fields.
 */
#include "platform/ui/label.h"

namespace vx {

VX_DEFINE_CLASS(Label)
void Label::describe(ClassBuilder<Label>& b) {
  b.field(VX_MEMBER(text)).field(VX_MEMBER(font_size)).field(VX_MEMBER(alignment));
}

}  // namespace vx
