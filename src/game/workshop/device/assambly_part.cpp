/*
 * Holds the behaviour of a single device piece: which material it shows, whether its accessory and
 * protection are active, and how it travels when removed or refitted. The device decides when each
 * of these happens and keeps the piece's flags up to date. The two routines here only read
 * positions and tool settings, and AssemblingAnimation() also reports the end of the move to the
 * level controller.
 */
#include "game/workshop/device/assambly_part.h"

#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"
#include "platform/services/application.h"

using namespace vx;

VX_DEFINE_CLASS(AssamblyPart)
void AssamblyPart::describe(ClassBuilder<AssamblyPart>& b) {
  b.unique();
  // The three materials are optional too, but no flag guards them: each colour method hands over
  // its material as it is.
  b.field(VX_MEMBER(HasPropes))
      .field(VX_MEMBER(Propesobj), kSerialized | kOptional)
      .field(VX_MEMBER(Assemblytool))
      .field(VX_MEMBER(IsmeshEnabled))
      .field(VX_MEMBER(ActualMaterial), kSerialized | kOptional)
      .field(VX_MEMBER(TransparentMaterial), kSerialized | kOptional)
      .field(VX_MEMBER(FullMaterial), kSerialized | kOptional)
      .field(VX_MEMBER(IsAssamble))
      .field(VX_MEMBER(hasProtection))
      .field(VX_MEMBER(ProtectionPart), kSerialized | kOptional)
      .field(VX_MEMBER(is_tool_Required))
      .field(VX_MEMBER(Tool), kSerialized | kOptional)
      .field(VX_MEMBER(Offset_Rot))
      .field(VX_MEMBER(isRemoved))
      .field(VX_MEMBER(initialPos))
      .field(VX_MEMBER(FinalPos))
      .op(VX_MEMBER(Transparent_color))
      .op(VX_MEMBER(Full_transparent))
      .op(VX_MEMBER(Actual_Color))
      .op(VX_MEMBER(EnableProtection1))
      .op(VX_MEMBER(DisableProtection1))
      .op(VX_MEMBER(BuildObject))
      .op(VX_MEMBER(DisassambleAnimation))
      .op(VX_MEMBER(AssemblingAnimation));
}

void AssamblyPart::on_create() {
  // The end point of every later refit, taken once at creation; moving the piece afterwards does
  // not change it.
  initialPos = transform().local_position();
  IsmeshEnabled = true;
}

void AssamblyPart::set_material(const std::shared_ptr<Material>& material) {
  object().require_component<MeshRenderer>().material = material;
}

void AssamblyPart::Transparent_color() { set_material(TransparentMaterial); }

void AssamblyPart::Full_transparent() {
  set_material(FullMaterial);
  if (HasPropes) Propesobj->set_active(false);
}

void AssamblyPart::Actual_Color() {
  set_material(ActualMaterial);
  // Undoes the hiding done by Full_transparent(); Transparent_color() leaves the accessory as it
  // is.
  if (HasPropes) Propesobj->set_active(true);
}

void AssamblyPart::EnableProtection1() {
  if (hasProtection) ProtectionPart->set_active(true);
}

void AssamblyPart::DisableProtection1() {
  if (hasProtection) ProtectionPart->set_active(false);
}

void AssamblyPart::BuildObject() { FinalPos = transform().local_position(); }

// Needs a live level controller with its interface controller set. Tools other than Screw and
// Solder make no sound.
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
    tool.set_position(transform().position());
    Tool->set_active(true);
    tween::local_move(tool, FinalPos, 1);
  }
  tween::local_move(transform(), FinalPos, 1);
  // Same length as the tweens above. A shorter wait would put the piece back and hide the tool in
  // mid-move.
  co_await seconds(1);
  transform().set_local_position(initialPos);
  if (is_tool_Required) Tool->set_active(false);
}

Routine AssamblyPart::AssemblingAnimation() {
  if (is_tool_Required) {
    play_tool_sound();
    Application::vibrate();
    Tool->set_active(true);
    // initialPos and FinalPos are the piece's local coordinates, so the tool follows the piece
    // only if both share a parent space.
    Tool->transform().set_local_position(FinalPos);
    Tool->transform().set_local_rotation(quat_from_euler(Offset_Rot));
    tween::local_move(Tool->transform(), initialPos, 1);
  }
  // The removed piece rests at initialPos, so it has to jump out to FinalPos before it can travel
  // back in.
  transform().set_local_position(FinalPos);
  tween::local_move(transform(), initialPos, 1);
  co_await seconds(1);
  LevelSceneController::instance->IsPreforming = false;
  if (is_tool_Required) Tool->set_active(false);
}
