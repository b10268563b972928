/*
 * Draws outlines over the pieces of the open device that wait to be pressed. Each late frame
 * filters the gathered candidates into pieces_, then gives the piece at each index the pooled
 * outline object at the same index, copying its mesh and pose and enlarging small ones, and hides
 * the outlines left over. Candidates are gathered again when the current device changes, and
 * enlargements are cached by mesh address.
 */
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

}  // namespace

const NextPieceOutline::Enlargement& NextPieceOutline::enlargement(const Mesh& mesh) {
  // A new entry starts as scale 1 with no shift, so the early returns below leave empty,
  // flat-to-a-point or large enough meshes cached as unchanged.
  auto [it, fresh] = enlargements_.try_emplace(&mesh);
  if (!fresh || mesh.positions.empty()) return it->second;
  glm::vec3 low = mesh.positions.front(), high = low;
  for (const glm::vec3& p : mesh.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const float size = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
  if (!(size > 0) || size >= kLeastOutline) return it->second;
  const float scale = kLeastOutline / size;
  const glm::vec3 middle = (low + high) * 0.5f;
  // A point p ends at p * scale + shift, which leaves the middle in place: a mesh 0.005 across
  // centred at x 0.01 gets scale 5 and shift -0.04, and 0.01 * 5 - 0.04 is 0.01 again.
  it->second = {scale, middle * (1 - scale)};
  return it->second;
}

// Waiting to be pressed: out of the device while it is put back together (unless the aim or a
// hint already lights it, when it is large enough to see), or, while it is taken apart, a piece
// too small to find without its enlarged outline.
bool NextPieceOutline::waits_to_be_pressed(const Candidate& c, bool assembling) {
  const AssamblyPart* piece = c.piece.get();
  const MeshCollider* collider = c.collider.get();
  const MeshRenderer* look = c.look.get();
  // A piece whose collider is disabled is left out, as is one without a mesh, which enlargement()
  // needs.
  if (!piece || !collider || !collider->enabled() || !look || !look->mesh) return false;
  const bool small = enlargement(*look->mesh).scale > 1;
  if (!assembling) return piece->IsmeshEnabled && small;
  // A large piece is skipped once its material is no longer the transparent one, because something
  // else already lights it.
  return !piece->IsmeshEnabled && (small || look->material != piece->TransparentMaterial);
}

void NextPieceOutline::find_pieces_to_outline() {
  std::vector<SceneObject*>& out = pieces_;
  out.clear();
  const LevelSceneController* level = LevelSceneController::instance.get();
  const LevelUIController* ui = LevelUIController::instance.get();
  // Returning here leaves pieces_ empty, so on_late_frame() hides all the outlines.
  if (!level || !ui || level->isGamecompleted || !level->currentPrefab ||
      !ui->UI_inspection_Panel || !ui->UI_inspection_Panel->active_in_tree())
    return;
  const bool assembling = level->isAssembling;
  if (device_.get() != level->currentPrefab.get()) gather_candidates(level->currentPrefab);
  for (const Candidate& c : candidates_)
    if (SceneObject* o = c.object.get(); o && waits_to_be_pressed(c, assembling)) out.push_back(o);
}

void NextPieceOutline::gather_candidates(const vx::Ref<Electronics>& device) {
  device_ = device;
  candidates_.clear();
  if (!device) return;
  auto add = [this](SceneObject& o) {
    auto* piece = o.component<AssamblyPart>();
    auto* collider = o.component<MeshCollider>();
    auto* look = o.component<MeshRenderer>();
    // Only objects with all three components become candidates.
    if (piece && collider && look)
      candidates_.push_back({vx::Ref<SceneObject>(&o), vx::Ref<AssamblyPart>(piece),
                             vx::Ref<MeshCollider>(collider), vx::Ref<MeshRenderer>(look)});
  };
  for (const Parts& r : device->parts) {
    SceneObject* part = r.part.get();
    if (!part) continue;
    add(*part);
    // Takes the part and its direct children; deeper descendants are not looked at.
    for (Transform* child : part->transform().children()) add(child->object());
  }
}

SceneObject& NextPieceOutline::outline(std::size_t i) {
  // The pool grows to the largest number needed and is never shrunk, so outlines are reused
  // between frames.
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
  find_pieces_to_outline();
  const std::vector<SceneObject*>& pieces = pieces_;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Transform& from = pieces[i]->transform();
    SceneObject& o = outline(i);
    MeshRenderer& look = o.require_component<MeshRenderer>();
    look.mesh = pieces[i]->require_component<MeshRenderer>().mesh;
    look.material = material;
    const glm::vec3 scale = from.world_scale();
    const Enlargement grow = enlargement(*look.mesh);
    // The shift is in mesh space, so it is scaled and then rotated before being added to the world
    // position.
    o.transform().set_pose(from.position() + from.rotation() * (scale * grow.shift),
                           from.rotation());
    o.transform().set_local_scale(scale * grow.scale);
    if (!o.active_flag()) o.set_active(true);
  }
  hide_from(pieces.size());
}

// The outlines are separate objects and would stay visible without this; they are hidden, not
// destroyed, ready for reuse.
void NextPieceOutline::on_disable() { hide_from(0); }
