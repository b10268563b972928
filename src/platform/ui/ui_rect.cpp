#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/scene/scene_object.h"
#include "platform/render/screen.h"

namespace vx {

VX_DEFINE_CLASS(RectTransform)
void RectTransform::describe(ClassBuilder<RectTransform>& b) {
  b.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

UiFrame RectTransform::layout_in(const UiFrame& parent) const {
  const glm::vec2 psize = parent.rect.size();
  const glm::vec2 amin = parent.rect.min + anchorMin * psize;
  const glm::vec2 amax = parent.rect.min + anchorMax * psize;
  const glm::vec2 pivot_at = amin + (amax - amin) * pivot + anchoredPosition * parent.scale;
  const glm::vec3 s3 = transform().local_scale();
  const glm::vec2 own_scale{s3.x, s3.y};
  const glm::vec2 size = ((amax - amin) + sizeDelta * parent.scale) * own_scale;
  const glm::vec2 a = pivot_at - size * pivot;
  const glm::vec2 b = pivot_at + size * (glm::vec2(1.0f) - pivot);
  // A negative scale mirrors the rectangle; it still covers the same pixels.
  return {{glm::min(a, b), glm::max(a, b)}, parent.scale * own_scale};
}

UiFrame RectTransform::frame() const {
  if (const Canvas* canvas = get_component<Canvas>(); canvas && canvas->is_root())
    return {{{0.0f, 0.0f}, Screen::size()}, glm::vec2(canvas->scale_factor())};
  if (const Transform* p = transform().parent())
    if (const auto* parent = p->game_object().get_component<RectTransform>())
      return layout_in(parent->frame());
  return layout_in({{{0.0f, 0.0f}, Screen::size()}, glm::vec2(1.0f)});
}

}  // namespace vx
