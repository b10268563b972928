/*
 * Turns anchors, pivot, position and size into screen pixels: frame climbs the parents until a
 * root canvas or the lack of a parent UiRect supplies the screen, and layout_in resolves each
 * level on the way back.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace vx {

VX_DEFINE_CLASS(UiRect)
void UiRect::describe(ClassBuilder<UiRect>& b) {
  b.unique();
  b.field(VX_MEMBER(anchor_min))
      .field(VX_MEMBER(anchor_max))
      .field(VX_MEMBER(pivot))
      .field(VX_MEMBER(position))
      .field(VX_MEMBER(size));
}

UiFrame UiRect::layout_in(const UiFrame& parent) const {
  const glm::vec2 psize = parent.rect.size();
  const glm::vec2 amin = parent.rect.min + anchor_min * psize;
  const glm::vec2 amax = parent.rect.min + anchor_max * psize;
  const glm::vec2 pivot_at = amin + (amax - amin) * pivot + position * parent.scale;
  const glm::vec3 s3 = transform().local_scale();
  const glm::vec2 own_scale{s3.x, s3.y};
  // The anchor span is already in screen pixels, so only size takes the parent's scale. With a
  // parent 800 wide from 0, scale 2, anchors and pivot 0.5, position 20 and size 100, the pivot
  // lands at 440 and the rectangle spans 340 to 540.
  const glm::vec2 extent = ((amax - amin) + size * parent.scale) * own_scale;
  const glm::vec2 a = pivot_at - extent * pivot;
  const glm::vec2 b = pivot_at + extent * (glm::vec2(1.0f) - pivot);
  // A negative scale mirrors the rectangle; it still covers the same pixels.
  return {{glm::min(a, b), glm::max(a, b)}, parent.scale * own_scale};
}

UiFrame UiRect::frame() const {
  if (const Canvas* canvas = component<Canvas>(); canvas && canvas->is_root())
    return {{{0.0f, 0.0f}, Screen::size()}, glm::vec2(canvas->scale_factor())};
  if (const Transform* p = transform().parent())
    if (const auto* parent = p->object().component<UiRect>()) return layout_in(parent->frame());
  return layout_in({{{0.0f, 0.0f}, Screen::size()}, glm::vec2(1.0f)});
}

}  // namespace vx
