/*
 * Each late frame picks the object that a visible control can act on, sets the highlight across
 * its subtree, and then shows or hides the crosshair. lit_ remembers the last target, so
 * highlights are written only when the target changes, the old one being cleared before the new
 * one is set.
 */
#include "game/workshop/feedback/aim_highlight.h"

#include "game/workshop/device/electronics.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/physics/look_ray.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(AimHighlight)
void AimHighlight::describe(ClassBuilder<AimHighlight>& b) {
  b.field(VX_MEMBER(strength)).field(VX_MEMBER(walking), kSerialized | kOptional);
}

namespace {

// Recurses through the children, since the visible meshes may sit below the tagged object; an
// object without a renderer is passed over.
void set_highlight(SceneObject& o, float value) {
  if (auto* r = o.component<MeshRenderer>()) r->highlight = value;
  for (Transform* child : o.transform().children()) set_highlight(child->object(), value);
}

bool shown(const Ref<SceneObject>& o) { return o && o->active_in_tree(); }

}  // namespace

SceneObject* AimHighlight::aimed() const {
  const LevelSceneController* level = LevelSceneController::instance.get();
  const LevelUIController* ui = LevelUIController::instance.get();
  if (!level || !ui) return nullptr;
  // The repair view is tested first and returns either way, so the walking hit cannot light
  // anything while the panel is open.
  if (shown(ui->UI_inspection_Panel)) {
    // The device's own aim: the same look, to the same length.
    if (!level->currentPrefab) return nullptr;
    RayHit hit;
    if (!LookRay::cast(Electronics::kAimReach, hit, Physics::kAllLayers)) return nullptr;
    SceneObject* piece = hit.object.get();
    return piece && piece->has_tag("parts") &&
                   piece->transform().is_inside(level->currentPrefab->transform())
               ? piece
               : nullptr;
  }
  SceneObject* seen = level->hit.object.get();
  if (!seen || !shown(level->playerCapsule)) return nullptr;
  // A tag counts only together with its button: garbage stays dark while the clean button is
  // hidden.
  if (seen->has_tag("Garbage") && shown(ui->IntractClean_btn)) return seen;
  if ((seen->has_tag("Tablet") || seen->has_tag("Interactable")) && shown(ui->InterectionButton))
    return seen;
  return nullptr;
}

void AimHighlight::light(SceneObject* target) {
  if (target == lit_.get()) return;
  if (SceneObject* old = lit_.get()) set_highlight(*old, 0);
  lit_ = target;
  if (target) set_highlight(*target, strength);
}

void AimHighlight::show_crosshair() const {
  const LevelUIController* ui = LevelUIController::instance.get();
  Transform* aim = ui ? ui->Aim.get() : nullptr;
  if (!aim) return;
  const bool aiming = shown(ui->UI_inspection_Panel) || shown(walking);
  if (aim->object().active_flag() != aiming) aim->object().set_active(aiming);
}

void AimHighlight::on_late_frame() {
  light(aimed());
  show_crosshair();
}

// Going through light() also empties lit_; otherwise the same target would count as already lit
// after re-enabling.
void AimHighlight::on_disable() { light(nullptr); }
