/*
 * Declares a component that works through a list of parts, its colliders and its rotation both
 * taken from the record at `index`.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "device/assambly_part.h"
#include "device/parts.h"
#include "platform/component.h"
#include "platform/physics.h"

// The device on the repair table: its part records and the current part.
class Electronics : public vx::Component {
  VX_CLASS(Electronics, vx::Component)

 public:
  vx::RaycastHit hit;
  // 0 to parts.size() - 1 names the current part; parts.size() means that none is current.
  int index = 0;
  float x = 0;
  float y = 0;
  std::vector<Parts> parts;
  int Lmask = 0;
  bool isHighLightActive = false;
  glm::vec3 camera_offset{0.0f};

  void Awake() override;

  void ColliderSwitching();
  vx::Routine ChangeRotation(int delay);
  void rotation_Reset();

 private:
  bool ishit = false;
  bool useRay = false;
  std::string condition;
  vx::RaycastHit hit_Intteractforbtn;
  vx::Ref<AssamblyPart> HitRay_AssamblyPart;

  void set_hint(const std::string& text);
  void turn_to_current_part();
};
