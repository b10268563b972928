#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

class ButtonClientScript;

// The broken-part tiles of the repair view, each a second way to the repair of its part's
// condition row: a tap on a tile is a tap on that row, with the row's rules, and the tile can be
// pressed exactly while its row can. The caption that says so shows while a tile can be pressed.
class RepairTiles : public vx::Component {
  VX_CLASS(RepairTiles, vx::Component)

 public:
  vx::Ref<vx::SceneObject> caption;

  // The tile at `slot` (a child of this object) stands for `row` from now on.
  void link(int slot, ButtonClientScript& row);
  void Repair(int slot);

  void on_frame() override;

 private:
  ButtonClientScript* row_at(int slot) const;
  std::vector<vx::Ref<ButtonClientScript>> rows_;
};
