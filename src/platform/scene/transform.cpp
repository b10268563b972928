/*
 * Keeps a tree of local poses and derives world matrices from them on demand. The local setters
 * store a value and flag the subtree through mark_dirty; the next local_to_world rebuilds what is
 * stale, parents first, and world_to_local caches an inverse on top of that. World-space setters
 * convert into the parent's space and end in the local setters, so invalidation has one path. The
 * same marking fills a watcher's MoveList, and re-parenting works with World, which supplies the
 * list of a scene's roots.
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

float wrap_degrees(float d) {
  d = std::fmod(d, 360.0f);
  // fmod keeps the sign of its input: -450 becomes -90 here and is lifted to 270.
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;  // -0.00001 wraps to 359.99999; show it as 0
  return d + 0.0f;                 // and -0 as 0
}

}  // namespace

glm::quat quat_from_euler(const glm::vec3& e) {
  const glm::quat qx = glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 euler_from_quat(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; for R = Ry Rx Rz, R(1,2) = -sin x.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  // With x at 90 or -90 degrees, y and z turn about the same line and the usual atan2 arguments
  // all shrink towards zero. z is then fixed at 0 and y takes the whole turn: x 90, y 50, z 20
  // reads back as 90, 30, 0, which is the same rotation.
  if (std::abs(sx) < 0.999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)),
          wrap_degrees(glm::degrees(z))};
}

VX_DEFINE_CLASS(Transform)
void Transform::describe(ClassBuilder<Transform>&) {}

void Transform::mark_dirty(Change change) {
  const bool moved_only = change == Change::Position;
  // A move stops at a transform that is dirty in any way, a full change only at one that is fully
  // dirty. Setting a position and then a rotation therefore walks the subtree twice, the second
  // time to clear position_only_ and set linear_moved_.
  if (dirty_ && (moved_only || !position_only_)) return;  // descendants know already
  position_only_ = moved_only && (!dirty_ || position_only_);
  dirty_ = true;
  if (move_list_) {
    linear_moved_ = linear_moved_ || !moved_only;
    if (!move_marked_) {
      move_marked_ = true;
      move_list_->moved.push_back(move_id_);
    }
  }
  // A new position leaves a child's world rotation and scale as they were, and so do the
  // children's: the whole subtree only moves.
  for (Transform* c : children_) c->mark_dirty(change);
}

void Transform::follow(MoveList& list, std::uint32_t id) {
  local_to_world();  // clean, so that the next change marks it
  move_list_ = &list;
  move_id_ = id;
  move_marked_ = false;
  linear_moved_ = false;
}

void Transform::unfollow() {
  move_list_ = nullptr;
  move_marked_ = false;
}

// Reading the matrix also cleans the transform; left dirty, it would make mark_dirty return before
// listing it again. The id is not taken out of the list's moved vector, and the returned reference
// is to the cached matrix, which later rebuilds overwrite.
Transform::MoveMark Transform::take_move_mark() {
  const bool linear = linear_moved_;
  move_marked_ = false;
  linear_moved_ = false;
  return {local_to_world(), linear};
}

void Transform::set_local_position(const glm::vec3& p) {
  local_position_ = p;
  mark_dirty(Change::Position);
}
void Transform::set_local_rotation(const glm::quat& q) {
  // mat3_cast expects unit length, and normalizing here keeps rounding from building up over
  // repeated rotate calls.
  local_rotation_ = glm::normalize(q);
  mark_dirty(Change::Any);
}
void Transform::set_local_scale(const glm::vec3& s) {
  local_scale_ = s;
  mark_dirty(Change::Any);
}

// A rebuild calls the parent's first, so a transform never becomes clean under a dirty parent. The
// early return in mark_dirty depends on that.
const glm::mat4& Transform::local_to_world() const {
  if (dirty_) {
    if (position_only_) {
      // Only the translation column is out of date. It is summed in the order the whole product
      // sums it (glm's matrix times vector groups the terms otherwise), so that it comes out the
      // same to the bit.
      const glm::vec3& p = local_position_;
      if (parent_) {
        const glm::mat4& m = parent_->local_to_world();
        world_[3] = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
      } else {
        world_[3] = glm::vec4(p, 1.0f);
      }
    } else {
      // Translation times rotation times scale, written out: the rotation's columns scaled.
      glm::mat4 local(glm::mat3_cast(local_rotation_));
      local[0] *= local_scale_.x;
      local[1] *= local_scale_.y;
      local[2] *= local_scale_.z;
      local[3] = glm::vec4(local_position_, 1.0f);
      world_ = parent_ ? parent_->local_to_world() * local : local;
    }
    dirty_ = false;
    position_only_ = false;
    inverse_stale_ = true;
  }
  return world_;
}

const glm::mat4& Transform::world_to_local() const {
  const glm::mat4& m = local_to_world();
  if (inverse_stale_) {
    inverse_ = glm::inverse(m);
    inverse_stale_ = false;
  }
  return inverse_;
}

glm::vec3 Transform::position() const { return glm::vec3(local_to_world()[3]); }

// Composed from the stored rotations because the matrix columns also carry scale. Nothing is
// cached: the call walks up to the root.
glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

glm::vec3 Transform::world_scale() const {
  return parent_ ? parent_->world_scale() * local_scale_ : local_scale_;
}

// Under an unrotated parent at (10, 0, 0) with scale 2, a world position of (14, 0, 0) is stored
// as local (2, 0, 0).
void Transform::set_position(const glm::vec3& p) {
  set_local_position(parent_ ? glm::vec3(parent_->world_to_local() * glm::vec4(p, 1)) : p);
}

void Transform::set_rotation(const glm::quat& q) {
  set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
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
  set_local_rotation(local_rotation_ * quat_from_euler(euler_degrees));
}

void Transform::look_at(const glm::vec3& target, const glm::vec3& world_up) {
  const glm::vec3 d = target - position();
  if (glm::dot(d, d) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(d);
  glm::vec3 up = world_up;
  // Within about 0.8 degrees of the up axis the cross product below has almost no length to
  // normalize, so +z replaces up.
  if (std::abs(glm::dot(glm::normalize(up), f)) > 0.9999f) up = glm::vec3(0, 0, 1);
  const glm::vec3 x = glm::normalize(glm::cross(up, f));
  const glm::vec3 y = glm::cross(f, x);
  // The columns are where the local axes end up, so forward() becomes f.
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

// A transform counts as inside itself, so set_parent refuses itself and its descendants with one
// test.
bool Transform::is_inside(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::set_parent(Transform* parent, bool keep_world) {
  if (parent == parent_) return;
  if (parent && parent->is_inside(*this)) {
    log::error("cannot parent " + name() + " under itself or its own child " + parent->name());
    return;
  }
  // The world pose has to be read before detach, while the old parent chain still defines it.
  const glm::vec3 pos = position();
  const glm::quat rot = rotation();
  const glm::vec3 scale = world_scale();
  World& world = object().world();
  world.detach(*this);
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    world.set_scene_recursive(object(), parent->object().scene());
  } else {
    world.attach_root(*this, object().scene());
  }
  // Needed even without keep_world: the local values stay, but under another parent they give
  // another world pose, rotation and scale included.
  mark_dirty(Change::Any);
  if (keep_world) {
    set_position(pos);
    set_rotation(rot);
    const glm::vec3 ps = parent ? parent->world_scale() : glm::vec3(1);
    // World scale 6 under a parent of scale 3 gives local 2. On an axis the parent flattens to
    // zero no local value can restore the world scale, so it is stored undivided.
    auto div = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
    set_local_scale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  world.lifecycle().refresh_activity(object());
}

int Transform::sibling_index() const {
  const std::vector<Transform*>* list =
      parent_ ? &parent_->children_ : object().world().roots_of(object().scene());
  if (!list) return 0;
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::set_sibling_index(int index) {
  std::vector<Transform*>* list =
      parent_ ? &parent_->children_ : object().world().roots_of(object().scene());
  if (!list || list->empty()) return;
  auto it = std::find(list->begin(), list->end(), this);
  if (it == list->end()) return;
  list->erase(it);
  // The index counts places with this transform already taken out: in A, B, C, moving A to 1 gives
  // B, A, C, and 99 puts it last.
  const int clamped = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + clamped, this);
}

}  // namespace vx
