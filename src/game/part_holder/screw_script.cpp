/*
 * Plays the turning of a screw and then steps the holder's sequence. A press starts screw_Rotate,
 * which borrows the shared screwdriver for the turn, hides and detaches it, and calls _SelectPart
 * on the holder, which goes forward or back depending on its phase.
 */
#include "game/part_holder/screw_script.h"

#include "game/part_holder/damage_part.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

using namespace vx;

VX_DEFINE_CLASS(screw_Script)
void screw_Script::describe(ClassBuilder<screw_Script>& b) {
  b.field(VX_MEMBER(screw_prv_pos), kRuntime)
      .field(VX_MEMBER(screw_driver))
      .field(VX_MEMBER(ActualMaterial), kSerialized | kOptional)
      .field(VX_MEMBER(TransparentMaterial))
      .field(VX_MEMBER(FullMaterial), kSerialized | kOptional)
      .field(VX_MEMBER(Damage_Part), kRuntime)
      .field(VX_MEMBER(Use_Swipe))
      .op(VX_MEMBER(screw_Rotate))
      .op(VX_MEMBER(Mesh_collider_Status))
      .op(VX_MEMBER(screw_driver_SetParent))
      .op(VX_MEMBER(screw_driver_DeSetParent));
}

void screw_Script::on_create() {
  Transform* parent = transform().parent();
  Damage_Part = parent ? parent->object().component<Damage_part>() : nullptr;
  screw_prv_pos = transform().position();
}

void screw_Script::on_pointer_down() { start_routine(screw_Rotate()); }

Routine screw_Script::screw_Rotate() {
  screw_driver_SetParent();
  // Switched off before the wait, so a second press cannot start another turn. It must not move
  // after the step: when the screw is the holder's last child, the sequence reverses onto it and
  // switches this collider on again.
  Mesh_collider_Status(&transform(), false);
  co_await real_seconds(kTurnSeconds);
  screw_driver_DeSetParent();
  Screw_Material_change(TransparentMaterial);
}

void screw_Script::Screw_Material_change(const std::shared_ptr<const Material>& matrial) {
  object().require_component<MeshRenderer>().material = matrial;
}

void screw_Script::Mesh_collider_Status(Ref<Transform> target, bool status) {
  target->object().require_component<MeshCollider>().set_enabled(status);
}

void screw_Script::screw_driver_SetParent() {
  Transform& driver = *screw_driver;
  driver.set_parent(&transform());
  driver.object().set_active(true);
  // Zero is relative to the parent, so the driver lands on the screw only once set_parent has run.
  driver.set_local_position({0, 0, 0});
}

void screw_Script::screw_driver_DeSetParent() {
  Transform& driver = *screw_driver;
  driver.object().set_active(false);
  // Detached so that the driver no longer moves with this screw while it waits for the next one.
  driver.set_parent(nullptr);
  Damage_Part->_SelectPart();
}
