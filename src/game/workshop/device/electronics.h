#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/workshop/device/assambly_part.h"
#include "game/workshop/device/parts.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

// The device on the repair table: its part records and the current part.
class Electronics : public vx::Component {
  VX_CLASS(Electronics, vx::Component)

 public:
  // How far the aim ray reaches, on every layer.
  static constexpr float kAimReach = 100;

  vx::RayHit hit;
  int index = 0;
  float x = 0;
  float y = 0;
  std::vector<Parts> parts;
  int Lmask = 0;
  bool isHighLightActive = false;
  glm::vec3 camera_offset{0.0f};

  void on_create() override;
  void on_physics_step() override;

  // Taking apart.
  void On_Click_DisassambleBtn();
  void IncreasingIndex();
  void ColliderSwitching();
  vx::Routine ChangeRotation(int delay);
  void rotation_Reset();
  // Ends the turns toward a part: the running tween and those still waiting to start.
  void stop_turning();

  // Putting together.
  void On_Click_AssambleBtn();
  void DecreasingIndexAssembling();
  void ColliderSwitchingAssemble();
  // "INTERACT WITH " and the current part's name, while the index is a part's.
  void show_current_part_hint();

  // Targeting and highlight.
  void visualization(bool isHitting);
  void VisualizationAssembling(bool isHitting);
  void Specific_visualization(vx::Ref<vx::SceneObject> go);
  void HighLight();
  // Whether any piece can be pressed now (its collider is on): what a hint would light up.
  bool has_pressable_piece() const;
  void HandleVisualization(bool shouldVisualize);

 private:
  bool ishit = false;
  bool useRay = false;
  std::string condition;
  vx::RayHit hit_Intteractforbtn;
  vx::Ref<AssamblyPart> HitRay_AssamblyPart;

  std::vector<vx::RoutineId> pending_turns_;

  void set_hint(const std::string& text);
  void turn_to_current_part();
  void turn_later(int delay);
  // Only the current part's colliders: its own, and those of its children that can be clicked.
  void switch_colliders(bool (*clickable)(const AssamblyPart& piece));
  bool is_part_index(int i) const { return i >= 0 && i < static_cast<int>(parts.size()); }
  // The aim ray: what the main camera looks at within kAimReach, on every layer.
  bool aim(vx::RayHit& into) const;
  // The click checks shared by both halves; false when the click is not accepted.
  bool accept_click();
  void highlight_pass(bool on);
  void ProcessPart(AssamblyPart* assemblyPart, bool isHitting);
  vx::Routine CRDelay();
  vx::Routine CRdelayAssembling();
};
