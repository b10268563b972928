#pragma once

#include <glm/glm.hpp>

namespace vx {

// The interface gets the first look at every pointer event; what it takes does not reach the
// colliders behind it. Screen pixels, origin bottom-left.
class PointerRouter {
 public:
  virtual ~PointerRouter() = default;
  // True when the interface takes the press (an element that blocks the pointer is under it).
  virtual bool pointer_down(int pointer_id, glm::vec2 position) = 0;
  virtual void pointer_move(int pointer_id, glm::vec2 position, glm::vec2 delta) = 0;
  virtual void pointer_up(int pointer_id, glm::vec2 position) = 0;
  virtual bool is_over_interface(glm::vec2 position) const = 0;
};

}  // namespace vx
