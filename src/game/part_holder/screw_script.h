#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/routine.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

class Damage_part;

// A child of a part holder turned with the screwdriver: a press puts the driver on it for one
// second of real time, then steps the holder's sequence and leaves the screw see-through.
class screw_Script : public vx::Component {
  VX_CLASS(screw_Script, vx::Component)

 public:
  static constexpr double kTurnSeconds = 1;

  vx::Ref<vx::Transform> screw_driver;
  std::shared_ptr<const vx::Material> ActualMaterial;
  std::shared_ptr<const vx::Material> TransparentMaterial;
  std::shared_ptr<const vx::Material> FullMaterial;
  bool Use_Swipe = false;

  void on_create() override;
  void on_pointer_down() override;

  vx::Routine screw_Rotate();
  void Screw_Material_change(const std::shared_ptr<const vx::Material>& matrial);
  void Mesh_collider_Status(vx::Ref<vx::Transform> target, bool status);
  void screw_driver_SetParent();
  void screw_driver_DeSetParent();

 private:
  glm::vec3 screw_prv_pos{0.0f};
  vx::Ref<Damage_part> Damage_Part;
};
