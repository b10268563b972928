/*
 * Lets the pointer drag a part through two phases and reports each success to the holder. While
 * is_throwing is set, touching the "Finish" zone counts as the throw; after that, dragging the
 * part close to its starting position fits it. A drag that reaches neither goal ends with the part
 * back where it began. Both phases ask the holder whether this part is selected, and both end the
 * drag themselves instead of waiting for the release.
 */
#include "game/part_holder/replace_damage_part.h"

#include "game/part_holder/damage_part.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

using namespace vx;

VX_DEFINE_CLASS(Replace_Damage_Part)
void Replace_Damage_Part::describe(ClassBuilder<Replace_Damage_Part>& b) {
  b.field(VX_MEMBER(sibling_index), kRuntime)
      .field(VX_MEMBER(Prv_Pos), kRuntime)
      .field(VX_MEMBER(isDragging), kRuntime)
      .field(VX_MEMBER(Camera), kRuntime)
      .field(VX_MEMBER(mousePos), kRuntime)
      .field(VX_MEMBER(Damage_Part), kRuntime)
      .field(VX_MEMBER(is_throwing), kRuntime)
      .field(VX_MEMBER(Is_reach), kRuntime)
      .field(VX_MEMBER(dist), kRuntime)
      .op(VX_MEMBER(Place_part))
      .op(VX_MEMBER(_UseCollider))
      .op(VX_MEMBER(Back_Actual_Pos));
}

void Replace_Damage_Part::on_create() {
  Transform* parent = transform().parent();
  Damage_Part = parent ? parent->object().component<Damage_part>() : nullptr;
  SceneObject* view = object().world().find_by_tag("deviceCam");
  Camera = view ? view->component<vx::Camera>() : nullptr;
  is_throwing = true;
  // Serves both as the place a failed drag returns to and as the target that Place_part measures
  // against.
  Prv_Pos = transform().position();
  sibling_index = transform().sibling_index();
}

// A throw or a fitting counts only for the part the holder has selected, so that one child at
// a time takes part and the tray count stays within the damaged items.
bool Replace_Damage_Part::selected() const { return Damage_Part->is_selected(transform()); }

void Replace_Damage_Part::on_pointer_down() {
  Is_reach = false;
  if (is_throwing) Damage_Part->_ActiveTray();
  // Tells the holder which part's collider to switch during the throw and the material changes
  // that follow.
  Damage_Part->replace_part_script = this;
  isDragging = true;
}

void Replace_Damage_Part::on_pointer_up() {
  isDragging = false;
  // Is_reach means a throw or fitting has already put the part in place during this press.
  if (!Is_reach) Back_Actual_Pos();
}

void Replace_Damage_Part::on_frame() {
  if (!isDragging) return;
  vx::Camera& camera = *Camera;
  const glm::vec2 pointer = Input::pointer_position();
  mousePos = {pointer.x, pointer.y, camera.transform().position().z};
  const glm::vec3 p = camera.from_screen(mousePos);
  Transform& t = transform();
  // The height is kept, so the drag moves the part in x and z only.
  t.set_position({p.x, t.position().y, p.z});
  if (!is_throwing) Place_part();
}

void Replace_Damage_Part::Place_part() {
  log::info("place part work:");
  dist = glm::distance(Prv_Pos, transform().position());
  // A part 0.15 from its place snaps in, one at 0.25 keeps following the pointer. An unselected
  // part goes on being dragged however close it is.
  if (dist > kSnapDistance || !selected()) return;
  isDragging = false;
  Is_reach = true;
  _UseCollider(false);
  Back_Actual_Pos();
  Damage_Part->_DecreseTrayIndex();
  Damage_Part->_PreviousPart();
}

void Replace_Damage_Part::on_contact(Collider& other) {
  if (!other.object().has_tag("Finish")) return;
  // Selection is tested first because a successful throw moves the holder on to another part. A
  // refused throw leaves the drag and the phase unchanged.
  if (!selected() || !Damage_Part->throw_next_item()) return;
  Back_Actual_Pos();
  is_throwing = false;
  Is_reach = true;
  // Without this the next on_frame would pull the part back under the pointer.
  isDragging = false;
}

void Replace_Damage_Part::_UseCollider(bool status) {
  object().require_component<MeshCollider>().set_enabled(status);
}

void Replace_Damage_Part::Back_Actual_Pos() { transform().set_position(Prv_Pos); }
