/*
 * Keeps the child tiles of this object in step with the condition rows they stand for. Rows are
 * stored by slot, and a slot is also the child index that on_frame walks, so the slots passed to
 * link must follow the order of the children.
 */
#include "game/workshop/level_ui/repair_tiles.h"

#include "game/workshop/level/button_client_script.h"
#include "platform/core/fault.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"

using namespace vx;

VX_DEFINE_CLASS(RepairTiles)
void RepairTiles::describe(ClassBuilder<RepairTiles>& b) {
  b.unique().field(VX_MEMBER(caption), kSerialized | kOptional).op(VX_MEMBER(Repair));
}

namespace {
// Repair and on_frame share this test, so a tile becomes pressable under the same rule that lets
// its press through.
bool can_repair(const ButtonClientScript& row) {
  const Button* b = row.ReplaceBtn.get();
  return b && b->interactable && row.object().active_flag();
}
}  // namespace

void RepairTiles::link(int slot, ButtonClientScript& row) {
  if (slot < 0) fault("no broken-part tile at " + std::to_string(slot));
  const auto at = static_cast<std::size_t>(slot);
  // Slots may be linked in any order: linking slot 3 first makes four entries, and 0 to 2 stay
  // empty until they are linked.
  if (rows_.size() <= at) rows_.resize(at + 1);
  rows_[at] = &row;
}

ButtonClientScript* RepairTiles::row_at(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= rows_.size()) return nullptr;
  return rows_[static_cast<std::size_t>(slot)].get();
}

void RepairTiles::Repair(int slot) {
  ButtonClientScript* row = row_at(slot);
  if (!row) fault("the broken-part tile at " + std::to_string(slot) + " stands for no part");
  // A row that cannot be repaired right now ignores the press; only a slot without a row is a
  // fault.
  if (can_repair(*row)) row->OnClicK___Repair();
}

void RepairTiles::on_frame() {
  bool any = false;
  Transform& tiles = transform();
  for (std::size_t i = 0; i < tiles.child_count(); ++i) {
    SceneObject& tile = tiles.child(i)->object();
    Button* button = tile.component<Button>();
    const ButtonClientScript* row = row_at(static_cast<int>(i));
    const bool pressable = tile.active_flag() && row && can_repair(*row);
    if (button && button->interactable != pressable) button->interactable = pressable;
    any = any || pressable;
  }
  if (SceneObject* c = caption.get(); c && c->active_flag() != any) c->set_active(any);
}
