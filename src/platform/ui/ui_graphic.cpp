/*
 * Describes the colour and pointer blocking that images and text labels share.
 */
#include "platform/ui/ui_graphic.h"

namespace vx {

VX_DEFINE_CLASS(UiGraphic)
void UiGraphic::describe(ClassBuilder<UiGraphic>& b) {
  b.unique();
  b.field(VX_MEMBER(color)).field(VX_MEMBER(blocks_pointer));
}

// Pure virtual in the class, yet derived destructors call it, so it needs a body.
UiGraphic::~UiGraphic() = default;

}  // namespace vx
