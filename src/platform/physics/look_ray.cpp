#include "platform/physics/look_ray.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace vx {
namespace {

bool same(const Ray& a, const Ray& b) { return a.origin == b.origin && a.direction == b.direction; }

bool in_mask(int layer, unsigned mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

LookRay* LookRay::current() {
  Engine* e = Engine::current_or_null();
  return e ? e->module<LookRay>() : nullptr;
}

bool LookRay::cast(float max_distance, RayHit& hit, unsigned mask) {
  const Ray ray = Camera::main_forward_ray();
  if (LookRay* look_ray = current()) return look_ray->look(ray, max_distance, hit, mask);
  return Physics::cast_ray(ray, max_distance, hit, mask);
}

bool LookRay::cast_alone(const Ray& ray, float max_distance, RayHit& hit, unsigned mask) {
  ++casts_;
  return physics_.cast(ray, max_distance, hit, mask);
}

void LookRay::refresh(const Ray& ray, float max_distance) {
  const bool holds = known_ && same(ray, ray_) && physics_.version() == version_;
  if (holds && max_distance <= reach_) {
    asked_ = std::max(asked_, max_distance);
    return;
  }
  // As far as the last hit's readers asked: a frame's short asks that come before its long one
  // then share the one cast with it.
  reach_ = std::max(max_distance, asked_);
  asked_ = max_distance;
  found_ = cast_alone(ray, reach_, nearest_, Physics::kAllLayers);
  // Read after the cast, which has taken in every move listed before it.
  version_ = physics_.version();
  ray_ = ray;
  known_ = true;
}

bool LookRay::look(const Ray& ray, float max_distance, RayHit& hit, unsigned mask) {
  if (!(max_distance >= 0.0f && max_distance <= kReach))
    return cast_alone(ray, max_distance, hit, mask);
  refresh(ray, max_distance);
  hit = {};
  if (!found_) return false;  // nothing on any layer within a reach as long or longer
  // A hit this close to the end of the reach may fall either side of it in a shorter cast, whose
  // tree boxes are tested against that end: that cast decides.
  const float edge = 1e-5f * std::max(1.0f, max_distance);
  if (nearest_.distance > max_distance + edge) return false;
  const SceneObject* seen = nearest_.object.get();
  if (nearest_.distance >= max_distance - edge || !seen || !in_mask(seen->layer(), mask))
    return cast_alone(ray, max_distance, hit, mask);
  hit = nearest_;
  return true;
}

}  // namespace vx
