/*
 * Counts cleaned garbage and animates a copy of a piece as it goes. on_late_frame() prepares a
 * hidden copy of the piece under the look ray; when on_frame() sees the controller's TotalGarbages
 * drop, it releases that copy into ghosts_, which it then moves, shrinks and turns until their
 * time is up. on_start() takes the starting total and decides whether counting happens at all.
 */
#include "game/workshop/feedback/garbage_count.h"

#include <algorithm>
#include <string>

#include "game/workshop/level/level_scene_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

using namespace vx;

VX_DEFINE_CLASS(GarbageCount)
void GarbageCount::describe(ClassBuilder<GarbageCount>& b) {
  b.field(VX_MEMBER(panel))
      .field(VX_MEMBER(line))
      .field(VX_MEMBER(sound))
      .field(VX_MEMBER(seconds));
}

namespace {

// What is drawn of `from` and below it, without its colliders, tag or behaviour.
void copy_look(const SceneObject& from, SceneObject& to) {
  if (const MeshRenderer* r = from.component<MeshRenderer>()) {
    MeshRenderer& copy = to.add_component<MeshRenderer>();
    copy.mesh = r->mesh;
    copy.material = r->material;
  }
  // Rebuilds the hierarchy below, with each child's local pose set after parenting so that it is
  // relative to the copied parent.
  for (const Transform* child : from.transform().children()) {
    SceneObject& c = to.world().create_object(child->object().name(), to.scene());
    c.transform().set_parent(&to.transform(), false);
    c.transform().set_local_position(child->local_position());
    c.transform().set_local_rotation(child->local_rotation());
    c.transform().set_local_scale(child->local_scale());
    copy_look(child->object(), c);
  }
}

}  // namespace

const LevelSceneController& GarbageCount::level() {
  const LevelSceneController* found = level_.get();
  // A controller that is being destroyed is not reused: the one beside this component is looked up
  // again.
  if (found && !found->is_destroying()) return *found;
  LevelSceneController& beside = object().require_component<LevelSceneController>();
  level_ = &beside;
  return beside;
}

void GarbageCount::on_start() {
  const LevelSceneController& level = this->level();
  counting_ = level.GarbageCollection->active_flag();
  panel->set_active(counting_);
  // Both start equal, so the line opens at zero; with total_ 7 and left_ down to 4 it reads
  // "CLEANED 3/7".
  total_ = left_ = level.TotalGarbages;
  if (counting_) show_count();
}

void GarbageCount::show_count() {
  line->text =
      "CLEANED " + std::to_string(std::max(0, total_ - left_)) + "/" + std::to_string(total_);
}

void GarbageCount::make_ready(const SceneObject& piece) {
  // Named apart, so that a look-up of the piece by its name never finds its copy.
  SceneObject& ghost =
      object().world().create_object(piece.name() + " (cleaned)", object().scene());
  const Transform& t = piece.transform();
  ghost.transform().set_position(t.position());
  ghost.transform().set_rotation(t.rotation());
  // The ghost is given no parent, so the piece's world scale serves as its local scale.
  ghost.transform().set_local_scale(t.world_scale());
  copy_look(piece, ghost);
  ghost.set_active(false);
  ready_ = {&ghost, t.position(), t.world_scale(), 0};
}

void GarbageCount::drop_ready() {
  if (SceneObject* g = ready_.root.get()) object().world().destroy(*g);
  ready_ = {};
}

void GarbageCount::send_off() {
  SceneObject* g = ready_.root.get();
  if (!g) return;
  g->set_active(true);
  ghosts_.push_back(ready_);
  // Emptied so that a later drop_ready() cannot destroy a ghost that is already on its way.
  ready_ = {};
}

void GarbageCount::on_frame() {
  const LevelSceneController& level = this->level();
  // Compares counts rather than pieces: several pieces gone within one frame give one sound and
  // one ghost, and the line jumps to the new count.
  if (counting_ && level.TotalGarbages < left_) {
    send_off();
    if (AudioSource* s = sound.get()) s->play();
    left_ = level.TotalGarbages;
    show_count();
  }
  const float dt = GameTime::frame_time();
  for (std::size_t i = 0; i < ghosts_.size();) {
    Ghost& g = ghosts_[i];
    g.time += dt;
    SceneObject* root = g.root.get();
    const float t = std::min(g.time / seconds, 1.0f);
    if (root && t < 1) {
      // Up and away, shrinking faster as it goes, with a turn.
      const float k = 1 - t * t;
      // Position and scale are computed from the stored start, not from the last frame: at t = 0.5
      // the ghost is 0.25 up and at 0.75 of its scale. Only the turn accumulates.
      root->transform().set_position(g.from + glm::vec3(0, 0.5f * t, 0));
      root->transform().set_local_scale(g.scale * std::max(k, 0.01f));
      root->transform().set_rotation(root->transform().rotation() *
                                     quat_from_euler({0, 540 * dt, 0}));
      ++i;
      continue;
    }
    // Reached when the time is up or the object is already gone; the index stays, as the next
    // ghost moves into this slot.
    if (root) object().world().destroy(*root);
    ghosts_.erase(ghosts_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void GarbageCount::on_late_frame() {
  if (!counting_) return;
  const LevelSceneController& level = this->level();
  SceneObject* seen = level.hit.object.get();
  // Looking away keeps the prepared copy, and staying on the same piece does not rebuild it; only
  // another piece of garbage replaces it.
  if (!seen || !seen->has_tag("Garbage") || seen == aimed_.get()) return;
  aimed_ = seen;
  drop_ready();
  make_ready(*seen);
}
