/*
 * Keeps local position, rotation and scale, and derives world matrices from them on demand. A
 * change marks the transform and its subtree dirty; the next read recomputes the matrix after
 * bringing the parent's up to date. So below a dirty transform everything is dirty too, which lets
 * marking stop early. World setters convert into the parent's space and go through the local ones,
 * and reparenting can restore the world pose the same way.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

// Brings an angle into [0, 360): 370 becomes 10 and -90 becomes 270.
float wrap_degrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;  // -0.00001 wraps to 359.99999; show it as 0
  return d + 0.0f;                 // and -0 as 0
}

}  // namespace

glm::quat quat_from_euler(const glm::vec3& e) {
  const glm::quat qx = glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
  // Applied to a vector, this turns about z first, then x, then y; euler_from_quat() relies on the
  // same order.
  return qy * qx * qz;
}

glm::vec3 euler_from_quat(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; for R = Ry Rx Rz, R(1,2) = -sin x.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so y
    // takes the whole turn. Angles (90, 30, 10) come back as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)),
          wrap_degrees(glm::degrees(z))};
}

void MoveList::add_growing(std::uint32_t id) { moved.push_back(id); }

VX_DEFINE_CLASS(Transform)
void Transform::describe(ClassBuilder<Transform>&) {}

Transform::Transform() : core_(new TransformCore), pool_(nullptr) {}
Transform::Transform(TransformPool& pool) : core_(pool.take()), pool_(&pool) {}
// pool_ tells where the core came from, so it must not change in between, and the pool has to
// outlive its transforms.
Transform::~Transform() {
  if (pool_)
    pool_->give_back(core_);
  else
    delete core_;
}

void Transform::mark_dirty(Change change) {
  TransformCore& c = *core_;
  const bool moved_only = change == Change::Position;
  // A pending full change covers whatever comes next, and a pending move covers another move. A
  // rotation or scale after a mere move must still go through, to turn position_only off in the
  // whole subtree.
  if (c.dirty && (moved_only || !c.position_only)) {
    // The descendants know already; a watcher that took its mark while the world waited has not.
    if (c.move_list && !c.move_marked) {
      c.linear_moved = c.linear_moved || !moved_only;
      c.move_marked = true;
      c.move_list->add(c.move_id);
    }
    return;
  }
  c.position_only = moved_only && (!c.dirty || c.position_only);
  c.dirty = true;
  if (c.move_list) {
    // Gathers over several changes: a move that follows a rotation does not clear it.
    c.linear_moved = c.linear_moved || !moved_only;
    if (!c.move_marked) {
      c.move_marked = true;
      c.move_list->add(c.move_id);
    }
  }
  // A new position leaves a child's world rotation and scale as they were, and so do the
  // children's: the whole subtree only moves.
  if (c.has_children)
    for (Transform* child : children_) child->mark_dirty(change);
}

void Transform::follow(MoveList& list, std::uint32_t id) {
  local_to_world();  // clean, so that the next change marks it
  core_->move_list = &list;
  core_->move_id = id;
  core_->move_marked = false;
  core_->linear_moved = false;
}

void Transform::unfollow() {
  core_->move_list = nullptr;
  core_->move_marked = false;
}

void Transform::set_local_rotation(const glm::quat& q) {
  // mat3_cast expects a unit quaternion, and repeated rotate() calls would let rounding errors
  // build up.
  core_->local_rotation = glm::normalize(q);
  mark_dirty(Change::Any);
}
void Transform::set_local_scale(const glm::vec3& s) {
  core_->local_scale = s;
  mark_dirty(Change::Any);
}

const glm::mat4& Transform::refresh_world(TransformCore& c) {
  const Transform* parent = c.parent;
  if (c.position_only) {
    // Only the translation column is out of date. It is summed in the order the whole product
    // sums it (glm's matrix times vector groups the terms otherwise), so that it comes out the
    // same to the bit.
    const glm::vec3& p = c.local_position;
    if (parent) {
      // Refreshes the parent first if needed, and through it the ancestors up to the root.
      const glm::mat4& m = parent->local_to_world();
      c.world[3] = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    } else {
      c.world[3] = glm::vec4(p, 1.0f);
    }
  } else {
    // Translation times rotation times scale, written out: the rotation's columns scaled.
    glm::mat4 local(glm::mat3_cast(c.local_rotation));
    local[0] *= c.local_scale.x;
    local[1] *= c.local_scale.y;
    local[2] *= c.local_scale.z;
    local[3] = glm::vec4(c.local_position, 1.0f);
    c.world = parent ? parent->local_to_world() * local : local;
  }
  c.dirty = false;
  c.position_only = false;
  // The inverse is worked out only when world_to_local() asks, so transforms that merely move do
  // not pay for it.
  c.inverse_stale = true;
  return c.world;
}

const glm::mat4& Transform::world_to_local() const {
  const glm::mat4& m = local_to_world();
  if (core_->inverse_stale) {
    inverse_ = glm::inverse(m);
    core_->inverse_stale = false;
  }
  return inverse_;
}

glm::vec3 Transform::position() const { return glm::vec3(local_to_world()[3]); }

// Multiplied up the chain from the local rotations, as the world matrix has scale mixed into its
// columns.
glm::quat Transform::rotation() const {
  const Transform* parent = core_->parent;
  return parent ? parent->rotation() * core_->local_rotation : core_->local_rotation;
}

// The product of the local scales, axis by axis. Under an unevenly scaled parent a rotated child
// is skewed, which no scale vector can express exactly.
glm::vec3 Transform::world_scale() const {
  const Transform* parent = core_->parent;
  return parent ? parent->world_scale() * core_->local_scale : core_->local_scale;
}

// Needs a parent; the pointer is used untested.
void Transform::set_position_under_parent(const glm::vec3& p) {
  set_local_position(glm::vec3(core_->parent->world_to_local() * glm::vec4(p, 1)));
}

void Transform::set_rotation(const glm::quat& q) {
  const Transform* parent = core_->parent;
  // World rotation is parent times local, so the parent's inverse goes on the left.
  set_local_rotation(parent ? glm::inverse(parent->rotation()) * q : q);
}

void Transform::set_pose(const glm::vec3& p, const glm::quat& q) {
  set_position(p);
  set_rotation(q);
}

glm::vec3 Transform::point_to_world(const glm::vec3& p) const {
  return glm::vec3(local_to_world() * glm::vec4(p, 1));
}

glm::vec3 Transform::point_to_local(const glm::vec3& p) const {
  return glm::vec3(world_to_local() * glm::vec4(p, 1));
}

void Transform::rotate(const glm::vec3& euler_degrees) {
  // Multiplying on the right turns about the transform's own axes, not the parent's.
  set_local_rotation(core_->local_rotation * quat_from_euler(euler_degrees));
}

void Transform::look_at(const glm::vec3& target, const glm::vec3& world_up) {
  const glm::vec3 d = target - position();
  // A target within a millionth of a unit gives no usable direction, so the rotation stays.
  if (glm::dot(d, d) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(d);
  glm::vec3 up = world_up;
  // An up nearly parallel to f, within about 0.8 degrees, would make the cross product vanish.
  // Looking straight up with up (0, 1, 0), the z axis steps in and gives x = (-1, 0, 0) and y =
  // (0, 0, 1).
  if (std::abs(glm::dot(glm::normalize(up), f)) > 0.9999f) up = glm::vec3(0, 0, 1);
  const glm::vec3 x = glm::normalize(glm::cross(up, f));
  const glm::vec3 y = glm::cross(f, x);
  set_rotation(glm::quat_cast(glm::mat3(x, y, f)));
}

Transform* Transform::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

Transform& Transform::require_child(std::size_t index) const {
  if (index >= children_.size())
    SceneObject::fault_missing(name(), "child " + std::to_string(index));
  return *children_[index];
}

// Counts a transform as inside itself, which set_parent() uses to refuse self-parenting along with
// cycles.
bool Transform::is_inside(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent()) t = t->parent();
  return t;
}

void Transform::set_parent(Transform* parent, bool keep_world) {
  if (parent == core_->parent) return;
  if (parent && parent->is_inside(*this)) {
    log::error("cannot parent " + name() + " under itself or its own child " + parent->name());
    return;
  }
  // Read before detaching, since afterwards the same calls would answer for the new parent.
  const glm::vec3 pos = position();
  const glm::quat rot = rotation();
  const glm::vec3 scale = world_scale();
  World& world = object().world();
  world.detach(*this);
  if (parent) {
    set_parent_link(parent);
    parent->children_.push_back(this);
    parent->children_changed();
    world.set_scene_recursive(object(), parent->object().scene());
  } else {
    world.attach_root(*this, object().scene());
  }
  // The local values are unchanged, but under another parent they give a different world matrix.
  mark_dirty(Change::Any);
  if (keep_world) {
    set_position(pos);
    set_rotation(rot);
    const glm::vec3 ps = parent ? parent->world_scale() : glm::vec3(1);
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally; with a parent scale of
    // almost zero the value is kept undivided.
    auto div = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
    set_local_scale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // Runs callbacks, so it waits until links, scene and pose are final.
  world.lifecycle().refresh_activity(object());
}

// Counts among the parent's children, or among the scene's roots without a parent; 0 also when the
// transform is not listed.
int Transform::sibling_index() const {
  const Transform* parent = core_->parent;
  const std::vector<Transform*>* list =
      parent ? &parent->children_ : object().world().roots_of(object().scene());
  if (!list) return 0;
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::set_sibling_index(int index) {
  Transform* parent = core_->parent;
  std::vector<Transform*>* list =
      parent ? &parent->children_ : object().world().roots_of(object().scene());
  if (!list || list->empty()) return;
  auto it = std::find(list->begin(), list->end(), this);
  if (it == list->end()) return;
  list->erase(it);
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C, and
  // moving it to 9 is clamped to 2 and gives B, C, A.
  const int clamped = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + clamped, this);
}

}  // namespace vx
