#include "platform/ui/ui_graphic.h"

namespace vx {

VX_DEFINE_CLASS(UiGraphic)
void UiGraphic::describe(ClassBuilder<UiGraphic>& b) {
  b.field("color", &UiGraphic::color).field("blocks_pointer", &UiGraphic::blocks_pointer);
}

UiGraphic::~UiGraphic() = default;

}  // namespace vx
