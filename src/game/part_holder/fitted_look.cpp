/*
 * While the pack is being put together, walks the holder's items after INDEX every late frame and
 * gives those with a screw_Script their FullMaterial; it reads the sequence and never steps it.
 */
#include "game/part_holder/fitted_look.h"

#include "game/part_holder/screw_script.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

using namespace vx;

VX_DEFINE_CLASS(FittedLook)
void FittedLook::describe(ClassBuilder<FittedLook>& b) { b.field(VX_MEMBER(holder)); }

void FittedLook::on_late_frame() {
  const Damage_part* h = holder.get();
  if (!h || !Damage_part::IsAssembling) return;
  // Parts past the selected one have been fitted again (the sequence runs back to the first).
  for (std::size_t i = static_cast<std::size_t>(std::max(Damage_part::INDEX + 1, 0));
       i < h->items_List.size(); ++i) {
    const Transform* part = h->items_List[i].get();
    if (!part) continue;
    const auto* tool = part->object().component<screw_Script>();
    auto* look = part->object().component<MeshRenderer>();
    // Parts without a tool keep their look, and a material already in place is not assigned again.
    if (!tool || !look || !tool->FullMaterial || look->material == tool->FullMaterial) continue;
    look->material = tool->FullMaterial;
  }
}
