#include "platform/ui/vertical_layout.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace vx {

VX_DEFINE_CLASS(VerticalLayout)
void VerticalLayout::describe(ClassBuilder<VerticalLayout>& b) {
  b.field("paddingTop", &VerticalLayout::paddingTop).field("spacing", &VerticalLayout::spacing);
}

void VerticalLayout::LateUpdate() {
  float top = -paddingTop;
  for (Transform* child : transform().children()) {
    GameObject& o = child->game_object();
    if (!o.active_self()) continue;
    auto* rect = o.get_component<RectTransform>();
    if (!rect) continue;
    const float height = rect->sizeDelta.y;
    // Measured from the parent's top edge when the child is anchored there.
    rect->anchoredPosition.y = top - height * (1 - rect->pivot.y);
    top -= height + spacing;
  }
}

}  // namespace vx
