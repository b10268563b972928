/*
 * Turns the live mesh renderers of a world into a flat list of draws, and registers the
 * component's fields.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace vx {

VX_DEFINE_CLASS(MeshRenderer)
void MeshRenderer::describe(ClassBuilder<MeshRenderer>& b) {
  b.unique();
  b.field(VX_MEMBER(mesh))
      .field(VX_MEMBER(material), kSerialized | kOptional)
      .field(VX_MEMBER(highlight), kRuntime)
      .field(VX_MEMBER(casts_shadow));
}

std::vector<MeshDraw> build_mesh_draw_list(const World& world) {
  std::vector<MeshDraw> out;
  for (MeshRenderer* r : world.find_components<MeshRenderer>()) {
    if (!r->is_live()) continue;
    if (!r->mesh) continue;
    out.push_back({r->mesh.get(), r->material.get(), r->transform().local_to_world(), r->highlight,
                   r->casts_shadow});
  }
  // The partition is stable, so scene order survives within both groups. A draw without a material
  // counts as opaque and goes in front.
  std::stable_partition(out.begin(), out.end(),
                        [](const MeshDraw& d) { return !(d.material && d.material->transparent); });
  return out;
}

}  // namespace vx
