#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace vx {

// Screen pixels, origin at the bottom-left, y up. Both edges belong to the rectangle.
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // A rectangle folded to no width or height (a panel scaled to 0) holds no point.
  bool contains(glm::vec2 p) const {
    return max.x > min.x && max.y > min.y && p.x >= min.x && p.x <= max.x && p.y >= min.y &&
           p.y <= max.y;
  }
};

// Where an element lies on the screen, and how many screen pixels one authored pixel covers
// there (the canvas scale times the scales of the element and its ancestors).
struct UiFrame {
  ScreenRect rect;
  glm::vec2 scale{1.0f};
};

// The rectangle of an interface element, laid out inside its parent's rectangle. The object's
// Transform still exists; only its local scale is used here (about the pivot), so that scale
// animations show. Rotation is not part of the interface layout.
class UiRect : public Component {
  VX_CLASS(UiRect, Component)

 public:
  glm::vec2 anchor_min{0.5f};
  glm::vec2 anchor_max{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};

  UiFrame layout_in(const UiFrame& parent) const;
  // A root canvas covers the screen; an element outside any canvas lays out against the screen.
  UiFrame frame() const;
  ScreenRect screen_rect() const { return frame().rect; }
  // The rectangle's size in authored pixels, its own scale and the canvas scale taken out.
  glm::vec2 rect_size() const {
    const UiFrame f = frame();
    return f.rect.size() / glm::abs(f.scale);
  }

  void set_anchors(glm::vec2 min, glm::vec2 max) {
    anchor_min = min;
    anchor_max = max;
  }
};

}  // namespace vx
