/*
 * Walks one counter, INDEX, up through the holder's children as they come off and back down as
 * they are fitted, switching colliders as it goes. on_create fills the lists and notes the tray's
 * resting place, so it has to run before any step. _SelectPart picks the direction from
 * IsAssembling; throw_next_item puts a damaged item in a tray slot, then advances the tray count
 * and the sequence. The counters are static, so holders share them and a new one resets them for
 * all.
 */
#include "game/part_holder/damage_part.h"

#include <charconv>
#include <string>
#include <string_view>

#include "game/part_holder/replace_damage_part.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tween.h"

using namespace vx;

// Position in items_List: it climbs to the last part, turns there, and reaches -1 once the first
// part is fitted again.
vx::RunStatic<int> Damage_part::INDEX{0};
// Serves both as the next entry of damg_items to throw and as the slot under Tray_positon_parent
// that receives it.
vx::RunStatic<int> Damage_part::tray_index{0};
vx::RunStatic<bool> Damage_part::IsAssembling{false};

VX_DEFINE_CLASS(Damage_part)
void Damage_part::describe(ClassBuilder<Damage_part>& b) {
  b.field(VX_MEMBER(Total_no_of_parts), kRuntime)
      .field(VX_MEMBER(total_tray_items), kRuntime)
      .field(VX_MEMBER(tray))
      .field(VX_MEMBER(tray_active_pos))
      .field(VX_MEMBER(tray_initial_pos), kRuntime)
      .field(VX_MEMBER(Tray_positon_parent))
      .field(VX_MEMBER(ActualMaterial))
      .field(VX_MEMBER(DamageMaterial))
      .field(VX_MEMBER(replace_part_script), kSerialized | kOptional)
      .field(VX_MEMBER(current_Part), kRuntime)
      .field(VX_MEMBER(Dis_Assamble), kRuntime)
      .field(VX_MEMBER(dist), kRuntime)
      .field(VX_MEMBER(damg_items), kRuntime)
      .field(VX_MEMBER(damg_items_PrvPos), kRuntime)
      .field(VX_MEMBER(items_List), kRuntime)
      .op(VX_MEMBER(_SelectPart))
      .op(VX_MEMBER(_NextPart))
      .op(VX_MEMBER(_PreviousPart))
      .op(VX_MEMBER(_RemovePart))
      .op(VX_MEMBER(_IncreseTrayIndex))
      .op(VX_MEMBER(_DecreseTrayIndex))
      .op(VX_MEMBER(_ActiveTray))
      .op(VX_MEMBER(_DeActiveTray))
      .op(VX_MEMBER(Mesh_Status))
      .op(VX_MEMBER(_UseCollider))
      .static_field(VX_MEMBER(INDEX))
      .static_field(VX_MEMBER(tray_index))
      .static_field(VX_MEMBER(IsAssembling));
}

void Damage_part::reset_counts() {
  INDEX = 0;
  tray_index = 0;
  IsAssembling = false;
}

void Damage_part::on_create() {
  // A holder made later in the run starts its own sequence, not the end of the previous one's.
  reset_counts();
  Transform& holder = transform();
  for (std::size_t i = 0; i < holder.child_count(); ++i) {
    Transform& child = *holder.child(i);
    if (child.object().has_tag("damage")) {
      damg_items.emplace_back(&child);
      ++total_tray_items;
      child.object().require_component<MeshRenderer>().material = DamageMaterial;
    }
    items_List.emplace_back(&child);
    log::info("child      " + std::to_string(holder.child_count()));
    switch_collider(static_cast<int>(i), false);
  }
  Total_no_of_parts = static_cast<int>(holder.child_count());
  tray_initial_pos = tray->position();
  INDEX = 0;
  // Needs at least one child, since entry 0 is looked up.
  switch_collider(0, true);
}

void Damage_part::on_frame() {
  // Written when the index moves rather than every frame: a line a frame buried the log (and the
  // terminal) in thousands of copies of one number. Put together on the stack, so that the
  // bench's frames allocate nothing.
  const int index = INDEX;
  if (index == logged_index_) return;
  logged_index_ = index;
  char line[40] = "index::::::::::";
  // An int takes at most 11 characters, so the 25 bytes after the prefix hold any index.
  constexpr std::size_t kPrefix = 15;
  const auto end = std::to_chars(line + kPrefix, line + sizeof line, index).ptr;
  log::info(std::string_view(line, static_cast<std::size_t>(end - line)));
}

void Damage_part::switch_collider(int index, bool status) {
  vx::at(items_List, index)->object().require_component<MeshCollider>().set_enabled(status);
}

void Damage_part::_SelectPart() {
  if (IsAssembling)
    _PreviousPart();
  else
    _NextPart();
}

void Damage_part::_NextPart() {
  ++INDEX;
  log::info("Try Done!");
  if (INDEX < Total_no_of_parts) {
    current_Part = vx::at(items_List, INDEX);
    _UseCollider(INDEX, true);
    if (INDEX - 1 >= 0) _UseCollider(INDEX - 1, false);
    _ItemMaterialChange(ActualMaterial);
  }
  // With three parts, the step from 2 makes INDEX 3, which turns the direction; _PreviousPart then
  // brings it back to 2, so the last part taken off is the first to be fitted.
  if (INDEX >= Total_no_of_parts) {
    IsAssembling = true;
    _PreviousPart();
  }
}

void Damage_part::_PreviousPart() {
  --INDEX;
  // At -1 every part is fitted and none is selected; BenchGuide reads that as the finish.
  if (INDEX < 0 || INDEX >= Total_no_of_parts) return;
  log::info("Try Done!");
  current_Part = vx::at(items_List, INDEX);
  _ItemMaterialChange(ActualMaterial);
  _UseCollider(INDEX, true);
  if (INDEX + 1 < Total_no_of_parts)
    _UseCollider(INDEX + 1, false);
  else
    log::info("catch");
}

// Also turns the replacement part's collider back on, so a step that selects a part undoes the
// switch-off made by a throw.
void Damage_part::_ItemMaterialChange(const std::shared_ptr<const Material>& matrial) {
  for (Ref<Transform>& item : damg_items) {
    item->object().require_component<MeshRenderer>().material = matrial;
    if (Replace_Damage_Part* part = replace_part_script.get()) part->_UseCollider(true);
  }
}

void Damage_part::_RemovePart() { throw_next_item(); }

bool Damage_part::throw_next_item() {
  Transform& slots = *Tray_positon_parent;
  const bool slot_and_item = tray_index >= 0 &&
                             tray_index < static_cast<int>(slots.child_count()) &&
                             tray_index < total_tray_items;
  // The checks come before the first change, so a refused throw leaves tray and sequence as they
  // were.
  if (!slot_and_item || INDEX < 0 || INDEX >= Total_no_of_parts) return false;
  Transform& slot = slots.require_child(static_cast<std::size_t>(tray_index));
  vx::at(damg_items, tray_index)->set_position(slot.position());
  // Has to precede _SelectPart, whose material change turns this collider on again when a part is
  // selected.
  if (Replace_Damage_Part* part = replace_part_script.get()) part->_UseCollider(false);
  Mesh_Status(INDEX, false);
  log::info("Tray Index:  " + std::to_string(tray_index) + "  Pos: " + slot.name() +
            " (Transform)");
  _IncreseTrayIndex();
  _SelectPart();
  return true;
}

void Damage_part::_IncreseTrayIndex() {
  ++tray_index;
  if (tray_index >= total_tray_items) {
    _DeActiveTray();
    // The slide out waits 0.5 and takes 0.5, so it is over at 1, before this recall at 2. The
    // method is named by a string here and in the cancel, so a rename must reach both.
    call_later("_ActiveTray", 2);
  }
}

void Damage_part::_DecreseTrayIndex() {
  --tray_index;
  if (tray_index <= 0) {
    // The tray was promised back into view after the last throw; with every item fitted again
    // it is to stay where it rests.
    cancel_call_later("_ActiveTray");
    _DeActiveTray();
  }
}

void Damage_part::_ActiveTray() {
  SceneObject& tray_object = tray->object();
  if (!tray_object.active_in_tree()) tray_object.set_active(true);
  tween::move(*tray, tray_active_pos->position(), 1);
}

// Slides the tray back to where on_create found it; the tray object stays active.
void Damage_part::_DeActiveTray() {
  if (!tray->object().active_in_tree()) return;
  // The tween may outlast the holder, hence a Ref that the callback checks.
  Ref<Damage_part> self(this);
  tween::move(*tray, tray_initial_pos, 0.5f).set_delay(0.5f).on_complete([self] {
    if (Damage_part* holder = self.get()) holder->_ItemMaterialChange(holder->ActualMaterial);
  });
}

void Damage_part::Mesh_Status(int index, bool status) {
  switch_collider(index, status);
  log::info("mesh OFFFFF");
}

void Damage_part::_UseCollider(int index, bool status) { switch_collider(index, status); }

bool Damage_part::is_selected(const Transform& part) const {
  return INDEX >= 0 && INDEX < static_cast<int>(items_List.size()) &&
         items_List[static_cast<std::size_t>(INDEX)].get() == &part;
}
