/*
 * Walks the shown interface tree and passes each rectangle with its frame to a callback, computing
 * a child's frame from its parent's so that no element climbs back to the root.
 */
#include "platform/ui/ui_traversal.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace vx {
namespace {

using Visitor = std::function<void(UiRect&, const UiFrame&)>;

void visit(SceneObject& o, const UiFrame& parent, const Visitor& fn) {
  if (!o.active_in_tree()) return;
  if (const Canvas* c = o.component<Canvas>(); c && !c->enabled()) return;
  UiRect* rt = o.component<UiRect>();
  if (!rt) return;
  const UiFrame frame = rt->layout_in(parent);
  fn(*rt, frame);
  for (Transform* child : o.transform().children()) visit(child->object(), frame, fn);
}

}  // namespace

void for_each_ui_element(const World& world, const Visitor& fn) {
  for (Canvas* c : Canvas::root_canvases(world)) {
    const UiFrame screen{{{0.0f, 0.0f}, Screen::size()}, glm::vec2(c->scale_factor())};
    SceneObject& o = c->object();
    // A root canvas without a UiRect is not reported itself, yet its children are still visited
    // against the screen.
    if (UiRect* rt = o.component<UiRect>()) fn(*rt, screen);
    for (Transform* child : o.transform().children()) visit(child->object(), screen, fn);
  }
}

}  // namespace vx
