/*
 * Stacks child rectangles by walking a running top edge downwards. The walk is repeated on every
 * late frame, so a changed size, order or active flag takes effect without any notification.
 */
#include "platform/ui/vertical_layout.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace vx {

VX_DEFINE_CLASS(VerticalLayout)
void VerticalLayout::describe(ClassBuilder<VerticalLayout>& b) {
  b.unique();
  b.field(VX_MEMBER(padding_top)).field(VX_MEMBER(spacing));
}

void VerticalLayout::on_enable() { lay_out(); }

void VerticalLayout::on_late_frame() { lay_out(); }

void VerticalLayout::lay_out() {
  float top = -padding_top;
  for (Transform* child : transform().children()) {
    SceneObject& o = child->object();
    if (!o.active_flag()) continue;
    auto* rect = o.component<UiRect>();
    if (!rect) continue;
    const float height = rect->size.y;
    // Measured from the parent's top edge when the child is anchored there.
    rect->position.y = top - height * (1 - rect->pivot.y);
    // With padding_top 10, spacing 5 and two children 40 high with pivot 0.5, the positions come
    // out as -30 and -75.
    top -= height + spacing;
  }
}

}  // namespace vx
