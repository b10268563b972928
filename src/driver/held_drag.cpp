/*
 * Turns small wished-for moves into a mouse drag that stays on one area. The constructor looks for
 * a free point to press, and step then presses there, moves or lifts, one of these in a call.
 * Callers check why_not() before the first step, because without a free point the anchor stays at
 * (0, 0).
 */
#include "driver/held_drag.h"

#include <algorithm>
#include <vector>

#include "driver/player_hands.h"
#include "driver/player_sight.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_module.h"

namespace vx::driver {
namespace {

constexpr float kMargin = 24;  // pixels kept from the screen's edges

bool inside(glm::vec2 p) {
  const glm::vec2 size = Screen::size();
  return p.x >= kMargin && p.y >= kMargin && p.x <= size.x - kMargin && p.y <= size.y - kMargin;
}

}  // namespace

HeldDrag::HeldDrag(PlayerHands& hands, Engine& engine, DragArea& area) : hands_(hands) {
  const World& world = engine.world();
  if (UiModule* ui = engine.module<UiModule>()) threshold_ = ui->drag_threshold;
  const UiRect* rect = area.component<UiRect>();
  std::optional<ScreenRect> shown = rect ? shown_rect(world, *rect) : std::nullopt;
  if (!shown) {
    why_not_ = object_name(area.object()) + " is not shown";
    return;
  }
  // The free point of the area nearest its middle, on a grid of the area's rectangle.
  const glm::vec2 middle = shown->center();
  std::vector<glm::vec2> points;
  // 17 by 17 grid points plus the exact middle, so 290 candidates.
  constexpr int kSteps = 16;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j)
      points.push_back(shown->min + shown->size() * glm::vec2(i, j) / float(kSteps));
  points.push_back(middle);
  // Sorted by distance from the middle, so the first free point found below is the nearest.
  std::stable_sort(points.begin(), points.end(), [&](glm::vec2 a, glm::vec2 b) {
    return glm::length(a - middle) < glm::length(b - middle);
  });
  for (glm::vec2 p : points)
    if (inside(p) && drag_area_at(world, p) == &area) {
      anchor_ = p;
      return;
    }
  // No point was free: the middle, kept within the margins, serves to name what lies on top.
  const glm::vec2 p = glm::clamp(middle, glm::vec2(kMargin), Screen::size() - kMargin);
  SceneObject* top = element_at(world, p);
  why_not_ = object_name(area.object()) + " is covered" +
             (top ? " by " + object_name(*top) + " at " + point_text(p) : std::string());
}

glm::vec2 HeldDrag::step(glm::vec2 wanted) {
  if (!hands_.mouse_held()) {
    hands_.mouse_press(anchor_);
    begun_ = false;
    return glm::vec2(0.0f);
  }
  const float length = glm::length(wanted);
  if (length < 1e-3f) return glm::vec2(0.0f);
  glm::vec2 move = wanted;
  // With a threshold of 10, a first move of (3, 0) is scaled by 12 / 3 to (12, 0); a shorter one
  // would not start the drag.
  if (!begun_ && length < threshold_ + 2) move = wanted * ((threshold_ + 2) / length);
  const glm::vec2 to = hands_.mouse_position() + move;
  if (!inside(to)) {
    // The next step finds the mouse up and presses at the anchor again.
    lift();
    return glm::vec2(0.0f);
  }
  hands_.mouse_to(to);
  // Measured from the anchor, where the press was made, not from the last position.
  begun_ = begun_ || glm::length(to - anchor_) >= threshold_;
  return move;
}

void HeldDrag::lift() {
  hands_.mouse_release();
  begun_ = false;
}

}  // namespace vx::driver
