#include "platform/core/geometry.h"

#include <algorithm>

namespace vx {

namespace {

// Hits closer than this are the surface the ray starts on (a ray cast from a hit point).
constexpr float kRayEpsilon = 1e-6f;
// Squared sine below which a ray counts as lying in a triangle's plane; relative to the lengths
// involved, so it holds for mesh-local units as well as for metres.
constexpr float kParallelSine2 = 1e-14f;

}  // namespace

glm::vec3 Aabb::center() const {
  if (is_empty()) return glm::vec3(0.0f);
  // Halving first keeps huge boxes from overflowing.
  return min * 0.5f + max * 0.5f;
}

glm::vec3 Aabb::extents() const {
  if (is_empty()) return glm::vec3(0.0f);
  return max * 0.5f - min * 0.5f;
}

bool Aabb::contains(const glm::vec3& p) const {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
         p.z <= max.z;
}

bool overlaps(const Aabb& a, const Aabb& b) {
  if (a.is_empty() || b.is_empty()) return false;
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Each world axis takes, from each local axis, the nearer and the farther of the box's two faces:
// the eight corners' bounds without transforming eight corners.
Aabb linear_aabb(const Aabb& local, const glm::mat4& local_to_world) {
  if (local.is_empty()) return {};
  Aabb box{glm::vec3(0.0f), glm::vec3(0.0f)};
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 column(local_to_world[axis]);
    const glm::vec3 a = column * local.min[axis];
    const glm::vec3 b = column * local.max[axis];
    box.min += glm::min(a, b);
    box.max += glm::max(a, b);
  }
  // A NaN in the matrix leaves no bounds rather than poisoned ones.
  return box.is_empty() ? Aabb{} : box;
}

Aabb transform_aabb(const Aabb& local, const glm::mat4& local_to_world) {
  return translated(linear_aabb(local, local_to_world), glm::vec3(local_to_world[3]));
}

std::optional<Ray> ray_to_local(const Ray& world_ray, const glm::mat4& local_to_world) {
  const glm::mat3 linear(local_to_world);
  const float det = glm::determinant(linear);
  // A zero scale flattens the collider to nothing a ray could hit.
  if (!(std::isfinite(det) && det != 0.0f)) return std::nullopt;
  const glm::mat3 inverse = glm::inverse(linear);
  const glm::vec3 translation(local_to_world[3]);
  Ray local{inverse * (world_ray.origin - translation), inverse * world_ray.direction};
  if (!is_finite(local.origin) || !is_finite(local.direction)) return std::nullopt;
  return local;
}

std::optional<float> ray_aabb(const Ray& ray, const Aabb& box, float max_distance) {
  if (box.is_empty() || !(max_distance >= 0.0f)) return std::nullopt;
  const SlabRay slab(ray);
  if (!slab.valid()) return std::nullopt;
  const float t = slab.enter(box.min, box.max, max_distance);
  if (t < 0.0f) return std::nullopt;
  return t;
}

std::optional<float> ray_obb(const Ray& ray, const Aabb& local_box, const glm::mat4& local_to_world,
                             float max_distance) {
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f && std::isfinite(length))) return std::nullopt;
  const std::optional<Ray> local = ray_to_local(ray, local_to_world);
  if (!local) return std::nullopt;
  const std::optional<float> t = ray_aabb(*local, local_box, max_distance / length);
  if (!t) return std::nullopt;
  return std::min(*t * length, max_distance);
}

std::optional<float> ray_triangle(const Ray& ray, const glm::vec3& a, const glm::vec3& b,
                                  const glm::vec3& c, float max_distance) {
  if (!is_finite(ray.origin) || !is_finite(ray.direction)) return std::nullopt;
  const glm::vec3 edge1 = b - a;
  const glm::vec3 edge2 = c - a;
  const glm::vec3 p = glm::cross(ray.direction, edge2);
  const float det = glm::dot(edge1, p);
  // Also rejects degenerate triangles (det is 0 whatever the ray) and NaN vertices.
  const float scale2 =
      glm::dot(ray.direction, ray.direction) * glm::dot(edge1, edge1) * glm::dot(edge2, edge2);
  if (!(det * det > kParallelSine2 * scale2)) return std::nullopt;
  const float inv_det = 1.0f / det;
  const glm::vec3 s = ray.origin - a;
  const float u = glm::dot(s, p) * inv_det;
  if (!(u >= 0.0f && u <= 1.0f)) return std::nullopt;
  const glm::vec3 q = glm::cross(s, edge1);
  const float v = glm::dot(ray.direction, q) * inv_det;
  if (!(v >= 0.0f && u + v <= 1.0f)) return std::nullopt;
  const float t = glm::dot(edge2, q) * inv_det;
  if (!(t > kRayEpsilon && t <= max_distance)) return std::nullopt;
  return t;
}

}  // namespace vx
