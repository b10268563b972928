#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace vx {

VX_DEFINE_CLASS(MeshFilter)
void MeshFilter::describe(ClassBuilder<MeshFilter>& b) { b.field("mesh", &MeshFilter::mesh); }

VX_DEFINE_CLASS(MeshRenderer)
void MeshRenderer::describe(ClassBuilder<MeshRenderer>& b) {
  b.field("material", &MeshRenderer::material, kSerialized | kOptional);
}

std::vector<MeshDraw> build_mesh_draw_list(const World& world) {
  std::vector<MeshDraw> out;
  for (MeshRenderer* r : world.find_components<MeshRenderer>()) {
    if (!r->is_live()) continue;
    const MeshFilter* filter = r->component<MeshFilter>();
    if (!filter || !filter->mesh) continue;
    out.push_back({filter->mesh.get(), r->material.get(), r->transform().local_to_world()});
  }
  std::stable_partition(out.begin(), out.end(),
                        [](const MeshDraw& d) { return !(d.material && d.material->transparent); });
  return out;
}

}  // namespace vx
