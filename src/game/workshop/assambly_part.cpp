/*
 * Changes how one piece looks and moves it between its assembled place, initialPos, and its
 * taken-apart place, FinalPos. Both animations are routines that run one second between these two
 * local positions, with a tool, a sound and a vibration when the piece needs a tool. Neither
 * animation changes the material, so the caller picks the look through the colour methods.
 */
#include "game/workshop/assambly_part.h"

#include "game/workshop/level_scene_controller.h"
#include "game/workshop/level_ui_controller.h"
#include "platform/services/application.h"
#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"

using namespace vx;

VX_DEFINE_CLASS(AssamblyPart)
void AssamblyPart::describe(ClassBuilder<AssamblyPart>& b) {
  // Propesobj, ProtectionPart and Tool may stay empty only while HasPropes, hasProtection and
  // is_tool_Required are off: the methods test the flag, not the reference.
  b.field("HasPropes", &AssamblyPart::HasPropes)
      .field("Propesobj", &AssamblyPart::Propesobj, kSerialized | kOptional)
      .field("Assemblytool", &AssamblyPart::Assemblytool)
      .field("IsmeshEnabled", &AssamblyPart::IsmeshEnabled)
      .field("ActualMaterial", &AssamblyPart::ActualMaterial, kSerialized | kOptional)
      .field("TransparentMaterial", &AssamblyPart::TransparentMaterial, kSerialized | kOptional)
      .field("FullMaterial", &AssamblyPart::FullMaterial, kSerialized | kOptional)
      .field("IsAssamble", &AssamblyPart::IsAssamble)
      .field("hasProtection", &AssamblyPart::hasProtection)
      .field("ProtectionPart", &AssamblyPart::ProtectionPart, kSerialized | kOptional)
      .field("is_tool_Required", &AssamblyPart::is_tool_Required)
      .field("Tool", &AssamblyPart::Tool, kSerialized | kOptional)
      .field("Offset_Rot", &AssamblyPart::Offset_Rot)
      .field("isRemoved", &AssamblyPart::isRemoved)
      .field("initialPos", &AssamblyPart::initialPos)
      .field("FinalPos", &AssamblyPart::FinalPos)
      .op("Transparent_color", &AssamblyPart::Transparent_color)
      .op("Full_transparent", &AssamblyPart::Full_transparent)
      .op("Actual_Color", &AssamblyPart::Actual_Color)
      .op("EnableProtection1", &AssamblyPart::EnableProtection1)
      .op("DisableProtection1", &AssamblyPart::DisableProtection1)
      .op("BuildObject", &AssamblyPart::BuildObject)
      .op("DisassambleAnimation", &AssamblyPart::DisassambleAnimation)
      .op("AssemblingAnimation", &AssamblyPart::AssemblingAnimation);
}

void AssamblyPart::on_create() {
  // Replaces any value loaded for the field, so the piece has to stand in its assembled place when
  // it is created.
  initialPos = transform().local_position();
  IsmeshEnabled = true;
}

void AssamblyPart::set_material(const std::shared_ptr<Material>& material) {
  object().require_component<MeshRenderer>().material = material;
}

void AssamblyPart::Transparent_color() { set_material(TransparentMaterial); }

void AssamblyPart::Full_transparent() {
  set_material(FullMaterial);
  // The accessory is an object of its own, so a new material on the piece would leave it visible.
  if (HasPropes) Propesobj->set_active(false);
}

void AssamblyPart::Actual_Color() {
  set_material(ActualMaterial);
  if (HasPropes) Propesobj->set_active(true);
}

void AssamblyPart::EnableProtection1() {
  if (hasProtection) ProtectionPart->set_active(true);
}

void AssamblyPart::DisableProtection1() {
  if (hasProtection) ProtectionPart->set_active(false);
}

// Captures where the piece stands at the moment of the call, so it has to be in its taken-apart
// place by then.
void AssamblyPart::BuildObject() { FinalPos = transform().local_position(); }

void AssamblyPart::play_tool_sound() {
  LevelUIController& ui = *LevelSceneController::instance->LeveluiController;
  if (Assemblytool == Tools::Screw) ui.ScrewOpenSound->play();
  if (Assemblytool == Tools::Solder) ui.SolderingSound->play();
}

Routine AssamblyPart::DisassambleAnimation() {
  if (is_tool_Required) {
    play_tool_sound();
    Application::vibrate();
    Transform& tool = Tool->transform();
    tool.set_local_rotation(quat_from_euler(Offset_Rot));
    // Turned and placed before it is activated, so the tool first appears at the piece and not
    // where its last move left it.
    tool.set_position(transform().position());
    Tool->set_active(true);
    tween::local_move(tool, FinalPos, 1);
  }
  tween::local_move(transform(), FinalPos, 1);
  co_await seconds(1);
  // Back to the assembled place, so that the look given to a removed piece, and its collider, sit
  // where the piece belongs when it is put back.
  transform().set_local_position(initialPos);
  if (is_tool_Required) Tool->set_active(false);
}

Routine AssamblyPart::AssemblingAnimation() {
  if (is_tool_Required) {
    play_tool_sound();
    Application::vibrate();
    Tool->set_active(true);
    Tool->transform().set_local_position(FinalPos);
    Tool->transform().set_local_rotation(quat_from_euler(Offset_Rot));
    tween::local_move(Tool->transform(), initialPos, 1);
  }
  transform().set_local_position(FinalPos);
  tween::local_move(transform(), initialPos, 1);
  co_await seconds(1);
  // Ends the busy state that blocks further presses; DisassambleAnimation() leaves this to its
  // caller.
  LevelSceneController::instance->IsPreforming = false;
  if (is_tool_Required) Tool->set_active(false);
}
