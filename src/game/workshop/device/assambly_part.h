/*
 * Declares the state and assets of one piece next to the calls that act on them. The device's code
 * reads and writes the public flags directly, so their meaning has to hold on both sides.
 */
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "game/workshop/device/tools.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// On every part object and sub-piece of a device: its looks, its tool and its two moves.
class AssamblyPart : public vx::Component {
  VX_CLASS(AssamblyPart, vx::Component)

 public:
  bool HasPropes = false;
  vx::Ref<vx::SceneObject> Propesobj;
  Tools Assemblytool = Tools::None;
  // Goes false about a second after removal and true again on refitting; decides the look once a
  // highlight ends.
  bool IsmeshEnabled = true;
  std::shared_ptr<vx::Material> ActualMaterial;
  std::shared_ptr<vx::Material> TransparentMaterial;
  std::shared_ptr<vx::Material> FullMaterial;
  bool IsAssamble = false;
  bool hasProtection = false;
  vx::Ref<vx::SceneObject> ProtectionPart;
  bool is_tool_Required = false;
  vx::Ref<vx::SceneObject> Tool;
  glm::vec3 Offset_Rot{0.0f};
  // Set at the press itself, before the move ends, and keeps the piece unclickable while taking
  // apart.
  bool isRemoved = false;
  glm::vec3 initialPos{0.0f};
  glm::vec3 FinalPos{0.0f};

  void on_create() override;

  void Transparent_color();
  void Full_transparent();
  void Actual_Color();
  void EnableProtection1();
  void DisableProtection1();
  void BuildObject();
  vx::Routine DisassambleAnimation();
  vx::Routine AssemblingAnimation();

 private:
  void set_material(const std::shared_ptr<vx::Material>& material);
  void play_tool_sound();
};
