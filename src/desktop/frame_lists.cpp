/*
 * Collects what one frame draws from the world into a FrameLists. The main camera decides whether
 * the mesh draws, their boxes and the lights are filled; the interface is gathered either way.
 * Mesh boxes come from a cache that lasts between frames, while shown_pictures reads the finished
 * lists to find the sprites they use.
 */
#include "desktop/frame_lists.h"

#include <chrono>

#include "desktop/render_math.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

namespace vx::desktop {

const Aabb& FrameGatherer::local_bounds(const Mesh& mesh) {
  Bounds& b = bounds_[&mesh];
  // Measured again only when the position array has moved or changed length; a new entry starts
  // with a null pointer and zero count.
  if (b.positions != mesh.positions.data() || b.count != mesh.positions.size()) {
    b.positions = mesh.positions.data();
    b.count = mesh.positions.size();
    b.box = mesh.bounds();
  }
  return b.box;
}

std::unordered_set<const Sprite*> shown_pictures(const FrameLists& frame) {
  std::unordered_set<const Sprite*> shown;
  for (const MeshDraw& d : frame.in_view)
    if (d.material && d.material->texture) shown.insert(d.material->texture.get());
  for (const UiDrawItem& item : frame.interface)
    if (item.kind == UiDrawKind::Image && item.image && item.image->sprite)
      shown.insert(item.image->sprite.get());
  return shown;
}

FrameLists FrameGatherer::gather(const World& world, const Image* pressed) {
  FrameLists out;
  out.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  out.camera = Camera::main_camera();
  if (out.camera) {
    out.clip_from_world = view_projection(out.camera->projection(), out.camera->world_to_view());
    out.draws = build_mesh_draw_list(world);
    out.world_boxes.reserve(out.draws.size());
    for (const MeshDraw& d : out.draws) {
      // A draw without a mesh still adds a box, so world_boxes[i] belongs to draws[i].
      const Aabb& local = d.mesh ? local_bounds(*d.mesh) : Aabb::empty();
      out.world_boxes.push_back(transform_aabb(local, d.local_to_world));
      if (!outside_view(local, out.clip_from_world * d.local_to_world)) out.in_view.push_back(d);
    }
    out.lights = build_light_list(world, out.camera->transform().position());
  }
  out.interface = build_ui_draw_list(world);
  out.pressed = pressed;
  return out;
}

}  // namespace vx::desktop
