#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/component.h"
#include "platform/scene/transform_pool.h"

namespace vx {

// Euler angles in degrees, applied z, then x, then y (left-handed, y up, +z forward).
glm::quat quat_from_euler(const glm::vec3& degrees);
// The angles of q in that order, each in [0, 360).
glm::vec3 euler_from_quat(const glm::quat& q);

// The transforms one watcher follows (the physics, say) whose world pose changed since it last
// looked: each is listed once, by the id the watcher gave it, until the watcher takes its mark.
struct MoveList {
  std::vector<std::uint32_t> moved;

  // Growing the list is rare once it is as long as it gets, and kept out of line, so that the
  // code of a move stays short and saves no registers.
  void add(std::uint32_t id) {
    if (moved.size() != moved.capacity())
      moved.push_back(id);
    else
      add_growing(id);
  }
  [[gnu::noinline]] void add_growing(std::uint32_t id);
};

// Every scene object has exactly one, made with it and destroyed with it. Its pose lives in a
// core of its world's pool (transform_pool.h); the rest, read less often, stays here.
class Transform : public Component {
  VX_CLASS(Transform, Component)

 public:
  Transform();
  explicit Transform(TransformPool& pool);
  ~Transform() override;

  glm::vec3 local_position() const { return core_->local_position; }
  glm::quat local_rotation() const { return core_->local_rotation; }
  glm::vec3 local_scale() const { return core_->local_scale; }
  glm::vec3 local_euler() const { return euler_from_quat(core_->local_rotation); }
  void set_local_position(const glm::vec3& p) {
    TransformCore& c = *core_;
    c.local_position = p;
    // Moved again before anyone looked: every watcher and descendant already knows.
    if (c.dirty && (c.move_marked || !c.move_list)) return;
    if (c.has_children || !c.move_list || c.move_marked) {
      mark_dirty(Change::Position);
      return;
    }
    // What mark_dirty does for a followed transform without children, spelt out: the common move.
    // (A dirty one here only moved: take_move_mark left it so.)
    c.dirty = true;
    c.position_only = true;
    c.move_marked = true;
    c.move_list->add(c.move_id);
  }
  void set_local_rotation(const glm::quat& q);
  void set_local_scale(const glm::vec3& s);
  void set_local_euler(const glm::vec3& degrees) { set_local_rotation(quat_from_euler(degrees)); }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 euler() const { return euler_from_quat(rotation()); }
  glm::vec3 world_scale() const;
  void set_position(const glm::vec3& p) {
    if (core_->parent)
      set_position_under_parent(p);
    else
      set_local_position(p);
  }
  void set_rotation(const glm::quat& q);
  void set_euler(const glm::vec3& degrees) { set_rotation(quat_from_euler(degrees)); }
  void set_pose(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& local_to_world() const { return world_of(*core_); }
  // The same, reached through the core alone: a pass over many transforms touches only their
  // cores.
  static const glm::mat4& world_of(TransformCore& core) {
    if (!core.dirty) return core.world;
    if (core.position_only && !core.parent) {
      // A root that only moved: its translation is its position (refresh_world's first case).
      core.world[3] = glm::vec4(core.local_position, 1.0f);
      core.dirty = false;
      core.position_only = false;
      core.inverse_stale = true;
      return core.world;
    }
    return refresh_world(core);
  }
  // Cached like the world matrix: moving a child under a still parent inverts nothing.
  const glm::mat4& world_to_local() const;
  glm::vec3 point_to_world(const glm::vec3& p) const;
  glm::vec3 point_to_local(const glm::vec3& p) const;
  glm::vec3 direction_to_world(const glm::vec3& d) const { return rotation() * d; }

  // Turns about the object's own axes (z, x, y order, degrees).
  void rotate(const glm::vec3& euler_degrees);
  void look_at(const glm::vec3& world_point, const glm::vec3& world_up = {0, 1, 0});

  Transform* parent() const { return core_->parent; }
  // Re-parenting keeps the world pose unless keep_world is false. Parenting to itself or to one
  // of its own descendants is refused with an error line.
  void set_parent(Transform* parent, bool keep_world = true);
  std::size_t child_count() const { return children_.size(); }
  Transform* child(std::size_t index) const;          // null out of range
  Transform& require_child(std::size_t index) const;  // a fault out of range
  const std::vector<Transform*>& children() const { return children_; }
  int sibling_index() const;
  void set_sibling_index(int index);
  Transform* root();
  bool is_inside(const Transform& other) const;

  // From now on a change of this transform's world pose (its own, a new parent, an ancestor's)
  // lists `id` on `list` once, until take_move_mark. One list per transform at a time.
  void follow(MoveList& list, std::uint32_t id);
  void unfollow();
  // The id this transform is listed by on `list`, when that list follows it.
  std::optional<std::uint32_t> follow_id(const MoveList& list) const {
    if (core_->move_list != &list) return std::nullopt;
    return core_->move_id;
  }
  struct MoveMark {
    // The world position now; the whole matrix is world_of(core).
    glm::vec3 position;
    // False when only the position moved since the last mark was taken: rotation and scale in
    // the world are as they were.
    bool linear;
  };
  // Clears the mark, so that the next change lists the transform again.
  MoveMark take_move_mark() { return take_move_mark(*core_); }
  static MoveMark take_move_mark(TransformCore& core) {
    const bool linear = core.linear_moved;
    core.move_marked = false;
    core.linear_moved = false;
    // A root that only moved is where its position says, and its world matrix (the core's second
    // cache line) waits for whoever reads it. It stays dirty and unmarked: the next change marks
    // it again (set_local_position, mark_dirty).
    if (core.dirty && core.position_only && !core.parent) return {core.local_position, linear};
    return {glm::vec3(world_of(core)[3]), linear};
  }
  // True, with its world position, when a followed transform only moved since its mark was taken
  // and that position is at hand without working anything out (a root that only moved, or a
  // world matrix up to date). Touches nothing: take the mark with take_move_mark or
  // take_plain_move_mark.
  static bool plain_move(const TransformCore& core, glm::vec3& position) {
    if (core.linear_moved) return false;
    if (!core.dirty) {
      position = glm::vec3(core.world[3]);
      return true;
    }
    if (!core.position_only || core.parent) return false;
    position = core.local_position;
    return true;
  }
  // take_move_mark after plain_move said true: only the mark is left to clear.
  static void take_plain_move_mark(TransformCore& core) { core.move_marked = false; }
  TransformCore& core() const { return *core_; }

 private:
  friend class World;
  enum class Change { Position, Any };
  void mark_dirty(Change change);
  static const glm::mat4& refresh_world(TransformCore& core);
  void set_position_under_parent(const glm::vec3& p);
  void set_parent_link(Transform* parent) { core_->parent = parent; }
  void children_changed() { core_->has_children = !children_.empty(); }

  TransformCore* core_;
  TransformPool* pool_;  // null: the core is this transform's own
  std::vector<Transform*> children_;
  mutable glm::mat4 inverse_{1.0f};
};

}  // namespace vx
