#pragma once

#include <glm/glm.hpp>

#include "game/part_holder/damage_part.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

// On the tray: what the holder has set down on it rides along when the tray slides in or out,
// so that an old cell is always in the tray, never left in the air where the tray stood.
class TrayCarry : public vx::Component {
  VX_CLASS(TrayCarry, vx::Component)

 public:
  vx::Ref<Damage_part> holder;
  glm::vec2 half_size{0.5f, 0.55f};  // the tray's floor about its origin, across x and z

  void on_start() override;
  // After the tweens of the frame have moved the tray.
  void on_late_frame() override;

 private:
  bool on_tray(const glm::vec3& point, const glm::vec3& tray_at) const;

  glm::vec3 last_{0.0f};
};
