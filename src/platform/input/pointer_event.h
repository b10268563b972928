#pragma once

#include <glm/glm.hpp>

namespace vx {

// The pointer as a drag sees it, in screen pixels (origin bottom-left).
struct PointerEvent {
  int pointer_id = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // since the previous event of this drag
  glm::vec2 press_position{0.0f};
};

}  // namespace vx
