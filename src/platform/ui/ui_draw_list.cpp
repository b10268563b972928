#include "platform/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_traversal.h"

namespace vx {

namespace {
constexpr float kFlat = 0.01f;
}  // namespace

std::vector<UiDrawItem> build_ui_draw_list(const World& world) {
  std::unordered_map<const Image*, Color> tints;
  for (Button* b : Button::enabled_buttons(world))
    if (const Image* target = b->target_image.get()) tints[target] = b->tint();

  std::vector<UiDrawItem> out;
  for_each_ui_element(world, [&](UiRect& rt, const UiFrame& frame) {
    // Folded flat by a scale (a panel that opens by growing from nothing): nothing to see, and
    // its text would be a smear of letters a pixel high.
    if (std::abs(frame.scale.x) < kFlat || std::abs(frame.scale.y) < kFlat) return;
    SceneObject& o = rt.object();
    if (const Image* image = o.component<Image>(); image && image->is_live()) {
      UiDrawItem item;
      item.kind = UiDrawKind::Image;
      item.image = image;
      item.rect = frame.rect;
      item.color = image->color;
      if (auto it = tints.find(image); it != tints.end())
        item.color = multiply(item.color, it->second);
      out.push_back(item);
    }
    if (const Label* text = o.component<Label>(); text && text->is_live()) {
      UiDrawItem item;
      item.kind = UiDrawKind::Label;
      item.label = text;
      item.rect = frame.rect;
      item.color = text->color;
      item.font_px = static_cast<float>(text->font_size) * std::abs(frame.scale.y);
      out.push_back(item);
    }
  });
  return out;
}

}  // namespace vx
