/*
 * Reports each shown interface rectangle with its screen frame, parents before children.
 * for_each_ui_element gathers and sorts the root canvases, then visit descends from each, deriving
 * every frame from the one above it.
 */
#include "platform/ui_traversal.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/screen.h"
#include "platform/world.h"

namespace vx {
namespace {

using Visitor = std::function<void(RectTransform&, const UiFrame&)>;

void visit(GameObject& o, const UiFrame& parent, const Visitor& fn) {
  if (!o.active_in_hierarchy()) return;
  // A disabled nested canvas hides its whole subtree, not just itself.
  if (const Canvas* c = o.get_component<Canvas>(); c && !c->enabled()) return;
  RectTransform* rt = o.get_component<RectTransform>();
  if (!rt) return;
  const UiFrame frame = rt->layout_in(parent);
  fn(*rt, frame);
  // The callback may reorder or add children; walk a snapshot of this frame's tree.
  const std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children) visit(child->game_object(), frame, fn);
}

}  // namespace

void for_each_ui_element(const World& world, const Visitor& fn) {
  std::vector<Canvas*> roots;
  for (Canvas* c : world.find_objects_of_type<Canvas>())
    if (c->is_active_and_enabled() && c->is_root()) roots.push_back(c);
  // Lower orders come first and so are drawn beneath. The stable sort keeps equals in the order
  // found: 2, 0, 2 becomes 0, 2, 2 with the first 2 still ahead.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (Canvas* c : roots) {
    const UiFrame screen{{{0.0f, 0.0f}, Screen::size()}, glm::vec2(c->scale_factor())};
    GameObject& o = c->game_object();
    // The root takes the screen frame as it is, without layout_in; lacking a RectTransform, it is
    // passed over but its children are not.
    if (RectTransform* rt = o.get_component<RectTransform>()) fn(*rt, screen);
    const std::vector<Transform*> children = o.transform().children();
    for (Transform* child : children) visit(child->game_object(), screen, fn);
  }
}

}  // namespace vx
