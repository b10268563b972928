#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/physics/physics.h"
#include "platform/scene/module.h"

namespace vx {

// What the main camera looks at: the nearest hit along its forward ray. Everything that asks in a
// frame what the player looks at or aims at asks here, whatever its reach and layers, and the ray
// is cast once for all of them, on every layer, each answer taken from that one hit. It is cast as
// far as the readers of the last one asked (a longer ask casts again), and again only when the
// camera has moved or turned, or a collider has moved, come, gone or changed shape since
// (Physics::version), so every answer is the one a cast of its own would give at that moment.
class LookRay : public Module {
 public:
  // The farthest reach shared; a longer one is cast on its own.
  static constexpr float kReach = 100;

  explicit LookRay(const Physics& physics) : physics_(physics) {}

  // The running engine's look ray, or null when none is installed.
  static LookRay* current();

  // As Physics::cast_ray(Camera::main_forward_ray(), max_distance, hit, mask): a fault when there
  // is no main camera, false and an empty hit when nothing is in reach.
  static bool cast(float max_distance, RayHit& hit, unsigned mask = Physics::kDefaultMask);
  bool look(const Ray& ray, float max_distance, RayHit& hit, unsigned mask);

  // How often a ray was actually cast, for benchmarks and tests of the sharing.
  std::size_t casts() const { return casts_; }

  void on_phase(Phase) override {}
  Phases phases() const override { return 0; }

 private:
  bool cast_alone(const Ray& ray, float max_distance, RayHit& hit, unsigned mask);
  void refresh(const Ray& ray, float max_distance);

  const Physics& physics_;
  bool known_ = false;  // nearest_ and found_ hold the answer for ray_ at version_
  Ray ray_;
  std::uint64_t version_ = 0;
  float reach_ = 0;  // how far it was cast
  float asked_ = 0;  // the longest reach asked of it, which the next cast reaches too
  bool found_ = false;
  RayHit nearest_;  // on any layer, within reach_
  std::size_t casts_ = 0;
};

}  // namespace vx
