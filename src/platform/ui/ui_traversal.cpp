#include "platform/ui/ui_traversal.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

using Visitor = std::function<void(RectTransform&, const UiFrame&)>;

void visit(GameObject& o, const UiFrame& parent, const Visitor& fn) {
  if (!o.active_in_hierarchy()) return;
  if (const Canvas* c = o.get_component<Canvas>(); c && !c->enabled()) return;
  RectTransform* rt = o.get_component<RectTransform>();
  if (!rt) return;
  const UiFrame frame = rt->layout_in(parent);
  fn(*rt, frame);
  for (Transform* child : o.transform().children()) visit(child->game_object(), frame, fn);
}

}  // namespace

void for_each_ui_element(const World& world, const Visitor& fn) {
  for (Canvas* c : Canvas::root_canvases(world)) {
    const UiFrame screen{{{0.0f, 0.0f}, Screen::size()}, glm::vec2(c->scale_factor())};
    GameObject& o = c->game_object();
    if (RectTransform* rt = o.get_component<RectTransform>()) fn(*rt, screen);
    for (Transform* child : o.transform().children()) visit(child->game_object(), screen, fn);
  }
}

}  // namespace vx
