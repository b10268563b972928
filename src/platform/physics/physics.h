#pragma once

// Colliders, rigid bodies, ray casts, trigger contacts and pointer presses on colliders. It needs
// the scene, render (the main camera's rays) and input (the pointer); it moves bodies but resolves
// no collisions.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/bvh.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_type.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/module.h"

namespace vx {

class Engine;
class World;

// Kept by game code across frames, so the hit object is held by handle: it reads as null once
// the object is gone.
struct RayHit {
  VX_RECORD(RayHit);

  Ref<Collider> collider;
  Ref<SceneObject> object;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0;
};

// The physics of one engine: ray casts against the enabled colliders, rigid bodies moved at each
// fixed step, and trigger contacts.
//
// Collider world bounds are kept in a tree. Before a query or a step, and only when some pose
// changed somewhere (or a new frame or step began, which also picks up edited collider fields),
// the bounds are brought up to date. A collider that left its box in the tree, or was added since
// the tree was built, is "loose": tested one by one beside the tree until there are enough of them
// to be worth a rebuild. So a few moving objects never make every query rebuild the tree.
class Physics : public Module {
 public:
  static constexpr int kNoRayLayer = 2;
  static constexpr unsigned kAllLayers = 0xffffffffu;
  static constexpr unsigned kDefaultMask = ~(1u << kNoRayLayer);

  Physics() = default;
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The running engine's physics, or null when none is installed.
  static Physics* current();

  // Nearest hit of the ray within max_distance on a layer in mask. Trigger colliders are hit like
  // any other. A ray that starts inside a box collider does not hit that box. False when nothing
  // is hit or no physics is installed; hit is then empty.
  static bool cast_ray(const Ray& ray, float max_distance, RayHit& hit,
                       unsigned mask = kDefaultMask);
  bool cast(const Ray& ray, float max_distance, RayHit& hit, unsigned mask) const;

  glm::vec3 gravity() const { return gravity_; }
  void set_gravity(const glm::vec3& g) { gravity_ = g; }
  std::size_t collider_count() const { return slots_.size() - free_slots_.size(); }
  // Registers the colliders and bodies of objects that were awake before physics was installed.
  void adopt(World& world);

  void on_phase(Phase phase) override;

 private:
  friend class Collider;
  friend class RigidBody;
  void add(Collider& c);
  void remove(Collider& c);
  void add(RigidBody& b);
  void remove(RigidBody& b);

  // Brings bounds up to date, and the tree when too many colliders are loose.
  void sync() const;
  void rebuild() const;
  void integrate_bodies(float dt);
  void find_trigger_contacts();

  using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

  // The tree's item ids are slot indices; a removed collider leaves a free slot behind.
  struct Slot {
    Collider* collider = nullptr;
    Aabb bounds;    // world bounds at the last sync
    Aabb tree_box;  // what the tree holds for this slot
    glm::mat4 matrix{0.0f};
    bool loose = false;
  };
  mutable std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  mutable std::vector<std::uint32_t> loose_;
  mutable std::vector<Aabb> scratch_;
  std::vector<RigidBody*> bodies_;
  mutable Bvh tree_;
  mutable bool structure_changed_ = true;
  mutable std::uint64_t synced_pose_ = 0;
  mutable std::uint64_t synced_tick_ = 0;
  // Moves on every frame and fixed step, so that edited collider fields are seen at least then.
  std::uint64_t tick_ = 1;
  std::vector<ContactKey> contacts_;  // sorted
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

// Registers the collider and rigid body classes.
void register_physics_classes();
// Physics and pointer events on colliders.
void install_physics(Engine& engine);

}  // namespace vx
