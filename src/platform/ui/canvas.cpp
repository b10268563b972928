#include "platform/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

// A run's enabled canvases, so that drawing and hit tests need not walk every object of the
// world.
struct EnabledCanvases {
  std::vector<Canvas*> list;
};

// Sibling indices from the scene down: compared as a whole, they give scene order.
std::vector<int> scene_path(const Canvas& c) {
  std::vector<int> path;
  for (const Transform* t = &c.transform(); t; t = t->parent()) path.push_back(t->sibling_index());
  const auto& scenes = c.object().world().scenes();
  int scene = static_cast<int>(scenes.size());  // objects kept across loads come last
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].id == c.object().scene()) scene = static_cast<int>(i);
  path.push_back(scene);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

VX_DEFINE_CLASS(Canvas)
void Canvas::describe(ClassBuilder<Canvas>& b) {
  b.unique();
  b.field(VX_MEMBER(draw_order)).field(VX_MEMBER(click_sound), kSerialized | kOptional);
}

float Canvas::scale_factor() const { return scale_for(Screen::size()); }

bool Canvas::is_root() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->object().component<Canvas>()) return false;
  return true;
}

void Canvas::on_enable() { engine().state<EnabledCanvases>().list.push_back(this); }

void Canvas::on_disable() { std::erase(engine().state<EnabledCanvases>().list, this); }

std::vector<Canvas*> Canvas::root_canvases(const World& world) {
  using Key = std::pair<int, std::vector<int>>;
  std::vector<std::pair<Key, Canvas*>> keyed;
  for (Canvas* c : world.engine().state<EnabledCanvases>().list) {
    if (c->is_live() && c->is_root()) keyed.push_back({{c->draw_order, scene_path(*c)}, c});
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> roots;
  for (const auto& [key, c] : keyed) roots.push_back(c);
  return roots;
}

}  // namespace vx
