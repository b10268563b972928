#pragma once

#include <vector>

#include "platform/core/value.h"
#include "platform/ui/ui_rect.h"

namespace vx {

class Image;
class Label;
class World;

enum class UiDrawKind { Image, Label };

// One thing the renderer draws, back to front. The pointers are valid until the world changes;
// the renderer reads sprite, type, fill or text and alignment from them.
struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Image;
  const Image* image = nullptr;
  const Label* label = nullptr;
  ScreenRect rect;
  Color color;        // the graphic's colour times the tint of the button it belongs to
  float font_px = 0;  // text: the font size in screen pixels
};

// Every enabled image and label shown, in drawing order (see ui_traversal.h).
std::vector<UiDrawItem> build_ui_draw_list(const World& world);

inline Color multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace vx
