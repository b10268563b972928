/*
 * Compares the tray's position with the one kept from its last move and adds the difference to
 * each damaged item standing on it.
 */
#include "game/part_holder/tray_carry.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(TrayCarry)
void TrayCarry::describe(ClassBuilder<TrayCarry>& b) {
  b.field(VX_MEMBER(holder)).field(VX_MEMBER(half_size));
}

void TrayCarry::on_start() { last_ = transform().position(); }

// half_size.y is measured along z, and height is not tested.
bool TrayCarry::on_tray(const glm::vec3& point, const glm::vec3& tray_at) const {
  return std::abs(point.x - tray_at.x) <= half_size.x &&
         std::abs(point.z - tray_at.z) <= half_size.y;
}

void TrayCarry::on_late_frame() {
  const glm::vec3 now = transform().position();
  const glm::vec3 moved = now - last_;
  if (moved == glm::vec3(0.0f)) return;
  // Items have not moved yet, so they are matched against the tray's old place.
  if (Damage_part* h = holder.get())
    for (Ref<Transform>& item : h->damg_items)
      if (Transform* t = item.get(); t && on_tray(t->position(), last_))
        t->set_position(t->position() + moved);
  last_ = now;
}
