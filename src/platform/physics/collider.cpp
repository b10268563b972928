#include "platform/physics/collider.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_shape.h"
#include "platform/scene/scene_object.h"

namespace vx {

VX_DEFINE_CLASS(Collider)
void Collider::describe(ClassBuilder<Collider>& b) { b.field(VX_MEMBER(is_trigger)); }

Collider::~Collider() {
  if (physics_) physics_->remove(*this);
}

void Collider::on_enable() {
  if (Physics* p = Physics::current(); p && !physics_) p->add(*this);
}

void Collider::on_disable() {
  if (physics_) physics_->remove(*this);
}

Aabb Collider::bounds() const {
  return transform_aabb(local_bounds(), transform().local_to_world());
}

void Collider::shape_changed() {
  if (physics_) physics_->reshape(*this);
}

RigidBody* Collider::body() const { return object().component_in_ancestors<RigidBody>(); }

VX_DEFINE_CLASS(BoxCollider)
void BoxCollider::describe(ClassBuilder<BoxCollider>& b) {
  b.field(VX_MEMBER(center)).field(VX_MEMBER(size));
}

Aabb BoxCollider::local_box() const {
  const glm::vec3 half = glm::abs(size) * 0.5f;
  return {center - half, center + half};
}

std::optional<SurfaceHit> BoxCollider::cast_ray(const Ray& ray, float max_distance) const {
  // The transform keeps its inverse until it moves: a still collider inverts nothing per ray. A
  // flat collider has no inverse, and so no finite local ray, which hits nothing.
  const glm::mat4& to_local = transform().world_to_local();
  const Ray local{glm::vec3(to_local * glm::vec4(ray.origin, 1.0f)),
                  glm::vec3(to_local * glm::vec4(ray.direction, 0.0f))};
  const Aabb box = local_box();
  // The local direction is not renormalised, so the local parameter is the world distance.
  const std::optional<float> t = ray_aabb(local, box, max_distance);
  if (!t || *t <= 0.0f) return std::nullopt;

  const glm::vec3 p = local.origin + local.direction * *t;
  const glm::vec3 half = box.extents();
  int axis = 0;
  float best = -1;
  for (int i = 0; i < 3; ++i) {
    const float d = half[i] > 0 ? std::abs(p[i] - center[i]) / half[i] : 1.0f;
    if (d > best) best = d, axis = i;
  }
  glm::vec3 n_local(0.0f);
  n_local[axis] = p[axis] >= center[axis] ? 1.0f : -1.0f;
  // Normals go through the inverse transpose so that non-uniform scale keeps them perpendicular.
  const glm::vec3 n = glm::transpose(glm::mat3(to_local)) * n_local;
  const float len = glm::length(n);
  return SurfaceHit{*t, ray.origin + ray.direction * *t, len > 0 ? n / len : n_local};
}

VX_DEFINE_CLASS(MeshCollider)
void MeshCollider::describe(ClassBuilder<MeshCollider>&) {}

const TriangleMesh* MeshCollider::mesh() const {
  if (custom_mesh) return custom_mesh.get();
  for (const auto& c : object().components()) {
    if (c->is_destroying()) continue;
    if (const auto* source = dynamic_cast<const MeshShapeSource*>(c.get()))
      return source->collision_mesh();
  }
  if (!warned_) {
    warned_ = true;
    log::warning("MeshCollider on " + name() + " has no mesh to collide with");
  }
  return nullptr;
}

Aabb MeshCollider::local_bounds() const {
  const TriangleMesh* m = mesh();
  return m ? m->local_bounds() : Aabb::empty();
}

std::optional<SurfaceHit> MeshCollider::cast_ray(const Ray& ray, float max_distance) const {
  const TriangleMesh* m = mesh();
  if (!m) return std::nullopt;
  const std::optional<MeshHit> hit = m->cast_ray(ray, transform().local_to_world(), max_distance);
  if (!hit) return std::nullopt;
  return SurfaceHit{hit->distance, hit->point, hit->normal};
}

namespace {

// A box in world space: its centre and three half-edge vectors (not orthogonal under shear).
struct WorldBox {
  glm::vec3 center;
  glm::vec3 half[3];
  glm::vec3 unit[3];  // edge directions; zero for a flat side
};

WorldBox world_box(const BoxCollider& c) {
  const glm::mat4& m = c.transform().local_to_world();
  const Aabb box = c.local_box();
  const glm::vec3 h = box.extents();
  WorldBox w;
  w.center = glm::vec3(m * glm::vec4(box.center(), 1.0f));
  for (int i = 0; i < 3; ++i) {
    w.half[i] = glm::vec3(m[i]) * h[i];
    const float len = glm::length(glm::vec3(m[i]));
    w.unit[i] = len > 0 ? glm::vec3(m[i]) / len : glm::vec3(0.0f);
  }
  return w;
}

float radius_along(const WorldBox& b, const glm::vec3& axis) {
  return std::abs(glm::dot(b.half[0], axis)) + std::abs(glm::dot(b.half[1], axis)) +
         std::abs(glm::dot(b.half[2], axis));
}

}  // namespace

bool boxes_overlap(const BoxCollider& a, const BoxCollider& b) {
  const WorldBox wa = world_box(a);
  const WorldBox wb = world_box(b);
  const glm::vec3 d = wb.center - wa.center;
  auto separated = [&](const glm::vec3& axis) {
    // Parallel edges give no axis: the face normals already cover that direction.
    if (glm::dot(axis, axis) < 1e-10f) return false;
    return std::abs(glm::dot(d, axis)) > radius_along(wa, axis) + radius_along(wb, axis);
  };
  // Face normals of both boxes, then every pair of edge directions.
  for (const WorldBox* w : {&wa, &wb})
    for (int i = 0; i < 3; ++i)
      if (separated(glm::cross(w->unit[(i + 1) % 3], w->unit[(i + 2) % 3]))) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(glm::cross(wa.unit[i], wb.unit[j]))) return false;
  return true;
}

}  // namespace vx
