#include "platform/ui/ui_graphic.h"

namespace vx {

VX_DEFINE_CLASS(Graphic)
void Graphic::describe(ClassBuilder<Graphic>& b) {
  b.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

Graphic::~Graphic() = default;

}  // namespace vx
