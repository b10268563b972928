/*
 * Writes a text file describing where things appear on screen: the screen size first, then one
 * line per visible interface graphic in draw-list order, then the optional target. The target's
 * rectangle comes from boxing its live meshes in world space and asking what the main camera sees
 * of that box.
 */
#include "driver/shot_layout.h"

#include <cstdio>
#include <fstream>

#include "driver/path_resolver.h"
#include "driver/player_sight.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_draw_list.h"

namespace vx::driver {
namespace {

std::string rect_text(const ScreenRect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", r.min.x, r.min.y, r.max.x, r.max.y);
  return text;
}

// The world box of what is drawn of the object and its descendants.
Aabb drawn_bounds(const SceneObject& object) {
  Aabb box;
  for (MeshRenderer* r : object.components_in_subtree<MeshRenderer>()) {
    if (!r->is_live() || !r->mesh) continue;
    const Aabb local = r->mesh->bounds();
    if (local.is_empty()) continue;
    const glm::mat4& m = r->transform().local_to_world();
    // The bits of k choose a corner: k = 5 takes max x, min y and max z. All eight are needed
    // because under rotation any corner can become the outermost.
    for (int k = 0; k < 8; ++k)
      box.expand(glm::vec3(m * glm::vec4(k & 1 ? local.max.x : local.min.x,
                                         k & 2 ? local.max.y : local.min.y,
                                         k & 4 ? local.max.z : local.min.z, 1.0f)));
  }
  return box;
}

// An element needs some opacity to be listed, and a label also needs text.
bool drawn(const UiDrawItem& item) {
  if (item.color.a <= 0) return false;
  if (item.kind == UiDrawKind::Label) return item.label && !item.label->text.empty();
  return true;
}

}  // namespace

bool write_shot_layout(const std::string& path, const World& world, const SceneObject* target) {
  std::ofstream out(path);
  const glm::vec2 size = Screen::size();
  out << "screen " << size.x << " " << size.y << "\n";
  for (const UiDrawItem& item : build_ui_draw_list(world)) {
    if (!drawn(item)) continue;
    const Component* graphic = item.kind == UiDrawKind::Label
                                   ? static_cast<const Component*>(item.label)
                                   : static_cast<const Component*>(item.image);
    out << "element " << rect_text(item.rect) << " \"" << object_path(graphic->object()) << "\"\n";
  }
  if (target) {
    const Camera* camera = Camera::main_camera();
    // Without a main camera the target is still listed, with `none` for its rectangle.
    const auto seen = camera ? seen_rect(*camera, drawn_bounds(*target)) : std::nullopt;
    out << "target " << (seen ? rect_text(*seen) : std::string("none")) << " \""
        << object_path(*target) << "\"\n";
  }
  // If the file could not be opened, the writes above did nothing and this gives false.
  return static_cast<bool>(out);
}

}  // namespace vx::driver
