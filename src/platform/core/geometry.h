#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

namespace vx {

// Callers pass a normalised direction, so ray parameters are distances in metres.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

struct Aabb {
  glm::vec3 min{std::numeric_limits<float>::infinity()};
  glm::vec3 max{-std::numeric_limits<float>::infinity()};

  static Aabb empty() { return {}; }
  // NaN bounds count as empty, so a corrupt box is never hit nor overlapped.
  bool is_empty() const { return !(min.x <= max.x && min.y <= max.y && min.z <= max.z); }
  // NaN coordinates are ignored rather than poisoning the bounds: glm::min(a, b) keeps a when the
  // comparison fails. Inline because tree builds expand boxes millions of times.
  void expand(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void expand(const Aabb& other) {
    if (other.is_empty()) return;
    expand(other.min);
    expand(other.max);
  }
  glm::vec3 center() const;
  // Half the size on each axis; zero for an empty box.
  glm::vec3 extents() const;
  bool contains(const glm::vec3& p) const;
};

bool overlaps(const Aabb& a, const Aabb& b);

// No coordinate is infinite or NaN.
inline bool is_finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Bounds of the 8 transformed corners.
Aabb transform_aabb(const Aabb& local, const glm::mat4& local_to_world);
// The same before the translation: only the matrix's rotation, scale and shear. Moved by the
// translation it gives transform_aabb to the bit, so a box that only moves need not be turned
// again.
Aabb linear_aabb(const Aabb& local, const glm::mat4& local_to_world);
// Empty stays empty.
inline Aabb translated(const Aabb& box, const glm::vec3& by) {
  return box.is_empty() ? box : Aabb{box.min + by, box.max + by};
}

// The same ray expressed in the local space of a transform. The direction is deliberately not
// renormalised, so a local parameter t names the same point as t on the world ray. Empty when the
// transform is singular or not finite.
std::optional<Ray> ray_to_local(const Ray& world_ray, const glm::mat4& local_to_world);

// Slab test; entry distance t >= 0 (0 when the origin is inside) if hit within max_distance.
std::optional<float> ray_aabb(const Ray& ray, const Aabb& box, float max_distance);

// A box collider with rotation and scale: the distance is in world units.
std::optional<float> ray_obb(const Ray& ray, const Aabb& local_box, const glm::mat4& local_to_world,
                             float max_distance);

// Both faces count because colliders are hit from either side; t in (epsilon, max_distance].
std::optional<float> ray_triangle(const Ray& ray, const glm::vec3& a, const glm::vec3& b,
                                  const glm::vec3& c, float max_distance);

// A ray prepared once for many box tests (tree traversal tests thousands of boxes per ray).
class SlabRay {
 public:
  explicit SlabRay(const Ray& ray);

  // False for a zero, infinite or NaN direction or origin: such a ray hits nothing.
  bool valid() const { return valid_; }

  // Entry parameter in [0, max_distance], or a negative value when the box is missed. The box must
  // not hold NaN (such a slab would be ignored): callers check once instead of every test.
  float enter(const glm::vec3& box_min, const glm::vec3& box_max, float max_distance) const {
    float t_near = 0.0f;
    float t_far = max_distance;
    for (int i = 0; i < 3; ++i) {
      if (parallel_[i]) {
        // 0 * inf would give NaN here, so a parallel axis is a plain containment check.
        if (!(origin_[i] >= box_min[i] && origin_[i] <= box_max[i])) return -1.0f;
        continue;
      }
      float t0 = (box_min[i] - origin_[i]) * inv_direction_[i];
      float t1 = (box_max[i] - origin_[i]) * inv_direction_[i];
      if (t0 > t1) std::swap(t0, t1);
      if (t0 > t_near) t_near = t0;
      if (t1 < t_far) t_far = t1;
    }
    return t_near <= t_far ? t_near : -1.0f;
  }

 private:
  glm::vec3 origin_;
  glm::vec3 inv_direction_{0.0f};
  bool parallel_[3] = {false, false, false};
  bool valid_ = false;
};

// Inline: made once per ray and once per collider a ray is tested against.
inline SlabRay::SlabRay(const Ray& ray) : origin_(ray.origin) {
  if (!is_finite(ray.origin) || !is_finite(ray.direction)) return;
  int parallel_axes = 0;
  for (int i = 0; i < 3; ++i) {
    const float inv = ray.direction[i] != 0.0f ? 1.0f / ray.direction[i] : 0.0f;
    // A denormal component has an infinite inverse: it moves the ray no measurable amount anyway.
    parallel_[i] = inv == 0.0f || !std::isfinite(inv);
    inv_direction_[i] = parallel_[i] ? 0.0f : inv;
    parallel_axes += parallel_[i] ? 1 : 0;
  }
  valid_ = parallel_axes < 3;
}

}  // namespace vx
