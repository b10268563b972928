#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// A panel beside the repair view that folds down to its title bar at a tap on the arrow in it,
// and opens again: the device it hid shows, and the title still says what the panel holds. It
// stays as the player left it, whatever device comes to the table next.
class FoldingPanel : public vx::Component {
  VX_CLASS(FoldingPanel, vx::Component)

 public:
  vx::Ref<vx::SceneObject> body;         // what folds away
  vx::Ref<vx::SceneObject> open_icon;    // the arrow's picture while the panel is open
  vx::Ref<vx::SceneObject> folded_icon;  // and while it is folded
  float folded_height = 100;             // the panel's height folded, its title bar's
  bool open = true;
  std::string remember_as;  // the stored key that keeps the choice from one visit to the next

  void on_start() override;
  void Toggle();

 private:
  void show();
  float open_height_ = 0;  // read at the first fold, as authored
};
