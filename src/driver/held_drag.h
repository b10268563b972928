#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/ui/drag_area.h"

namespace vx {
class Engine;
}

namespace vx::driver {

class PlayerHands;

// A drag held on one drag area and moved a little every frame, as a thumb on a phone: pressed at
// a point of the area that takes the press, lifted and pressed there again when it would run off
// the screen. The frame after a press is spent still (the press lands); the first move of a press
// goes past the interface's drag threshold, so that the drag begins with it.
class HeldDrag {
 public:
  HeldDrag(PlayerHands& hands, Engine& engine, DragArea& area);

  // Empty when the area can be pressed; otherwise what is in the way.
  const std::string& why_not() const { return why_not_; }
  glm::vec2 anchor() const { return anchor_; }

  // Moves the pointer by about `wanted` in the coming frame and returns the move made: nothing
  // when this frame presses or lifts instead, more than wanted on the first move of a press.
  glm::vec2 step(glm::vec2 wanted);
  void lift();

 private:
  PlayerHands& hands_;
  glm::vec2 anchor_{0.0f};
  std::string why_not_;
  bool begun_ = false;
  float threshold_ = 10;
};

}  // namespace vx::driver
