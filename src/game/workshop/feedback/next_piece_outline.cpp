#include "game/workshop/feedback/next_piece_outline.h"

#include <algorithm>

#include "game/workshop/device/assambly_part.h"
#include "game/workshop/device/electronics.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

using namespace vx;

VX_DEFINE_CLASS(NextPieceOutline)
void NextPieceOutline::describe(ClassBuilder<NextPieceOutline>& b) { b.field(VX_MEMBER(material)); }

namespace {

// A screw head or a solder joint is a few pixels across: its outline is drawn larger about its
// own middle, as large as kLeastOutline across.
constexpr float kLeastOutline = 0.025f;

struct Enlargement {
  float scale = 1;
  glm::vec3 shift{0.0f};  // in the piece's own space, before its scale
};

Enlargement enlargement(const Mesh& mesh) {
  if (mesh.positions.empty()) return {};
  glm::vec3 low = mesh.positions.front(), high = low;
  for (const glm::vec3& p : mesh.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const float size = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
  if (!(size > 0) || size >= kLeastOutline) return {};
  const float scale = kLeastOutline / size;
  const glm::vec3 middle = (low + high) * 0.5f;
  return {scale, middle * (1 - scale)};
}

}  // namespace

namespace {

// Waiting to be pressed: out of the device while it is put back together (unless the aim or a
// hint already lights it, when it is large enough to see), or, while it is taken apart, a piece
// too small to find without its enlarged outline.
bool waits_to_be_pressed(const SceneObject& o, bool assembling) {
  const auto* piece = o.component<AssamblyPart>();
  const auto* collider = o.component<MeshCollider>();
  const auto* look = o.component<MeshRenderer>();
  if (!piece || !collider || !collider->enabled() || !look || !look->mesh) return false;
  const bool small = enlargement(*look->mesh).scale > 1;
  if (!assembling) return piece->IsmeshEnabled && small;
  return !piece->IsmeshEnabled && (small || look->material != piece->TransparentMaterial);
}

}  // namespace

std::vector<SceneObject*> NextPieceOutline::pieces_to_outline() const {
  std::vector<SceneObject*> out;
  const LevelSceneController* level = LevelSceneController::instance.get();
  const LevelUIController* ui = LevelUIController::instance.get();
  if (!level || !ui || level->isGamecompleted || !level->currentPrefab ||
      !ui->UI_inspection_Panel || !ui->UI_inspection_Panel->active_in_tree())
    return out;
  const bool assembling = level->isAssembling;
  for (const Parts& r : level->currentPrefab->parts) {
    SceneObject* part = r.part.get();
    if (!part) continue;
    if (waits_to_be_pressed(*part, assembling)) out.push_back(part);
    for (Transform* child : part->transform().children())
      if (waits_to_be_pressed(child->object(), assembling)) out.push_back(&child->object());
  }
  return out;
}

SceneObject& NextPieceOutline::outline(std::size_t i) {
  while (outlines_.size() <= i) {
    SceneObject& o = object().world().create_object("Outline (next piece)", object().scene());
    MeshRenderer& look = o.add_component<MeshRenderer>();
    look.casts_shadow = false;
    outlines_.emplace_back(&o);
  }
  return *outlines_[i];
}

void NextPieceOutline::hide_from(std::size_t i) {
  for (; i < outlines_.size(); ++i)
    if (SceneObject* o = outlines_[i].get(); o && o->active_flag()) o->set_active(false);
}

void NextPieceOutline::on_late_frame() {
  const std::vector<SceneObject*> pieces = pieces_to_outline();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Transform& from = pieces[i]->transform();
    SceneObject& o = outline(i);
    MeshRenderer& look = o.require_component<MeshRenderer>();
    look.mesh = pieces[i]->require_component<MeshRenderer>().mesh;
    look.material = material;
    const glm::vec3 scale = from.world_scale();
    const Enlargement grow = enlargement(*look.mesh);
    o.transform().set_pose(from.position() + from.rotation() * (scale * grow.shift),
                           from.rotation());
    o.transform().set_local_scale(scale * grow.scale);
    if (!o.active_flag()) o.set_active(true);
  }
  hide_from(pieces.size());
}

void NextPieceOutline::on_disable() { hide_from(0); }
