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
#include "platform/scene/transform.h"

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
// Collider world bounds are kept in a tree. The physics follows the transforms of its colliders,
// so it hears of every move (its own, an ancestor's, a new parent) and, before the next query or
// step, refits the colliders that left their room in the tree and the tree nodes above them; a
// scene that keeps still costs nothing, and a collider that moves inside its room a compare. A
// collider added since the tree was built into a slot the tree does not hold is "loose": tested one
// by one beside the tree until there are enough of them to be worth a rebuild, and the tree is
// rebuilt too once refitting has worn it clearly worse.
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
  // Registers the colliders and bodies of objects that were awake before physics was installed.
  void adopt(World& world);
  // How often the tree was built, for benchmarks and tests of when that happens.
  std::size_t tree_builds() const { return tree_builds_; }
  // Changes whenever a ray may meet something else than before: a collider moved, came, went or
  // changed shape. A cast kept with the version read after it is still right while this holds.
  // Layers are not followed.
  std::uint64_t version() const { return changes_ + moves_.moved.size() + pending_.size(); }

  void on_phase(Phase phase) override;
  Phases phases() const override { return phase_bit(Phase::FixedStep); }

 private:
  friend class Collider;
  friend class RigidBody;
  void add(Collider& c);
  void remove(Collider& c);
  void reshape(Collider& c);
  void add(RigidBody& b);
  void remove(RigidBody& b);
  void follow(std::uint32_t slot);
  void unfollow(std::uint32_t slot);

  // Brings the bounds of what moved up to date, then the tree.
  void sync() const;
  // linear: the collider turned, was scaled or reshaped, rather than only moved.
  void refit(std::uint32_t slot, const glm::mat4& local_to_world, bool linear) const;
  void set_fit(std::uint32_t slot) const;
  // The slot's world bounds where its transform is now (after a sync).
  const Aabb& bounds_of(std::uint32_t slot) const;
  void rebuild() const;
  void integrate_bodies(float dt);
  void find_trigger_contacts();

  using ContactKey = std::pair<std::uint64_t, std::uint64_t>;
  static constexpr std::uint32_t kNone = 0xffffffffu;

  // The tree's item ids are slot indices; a removed collider leaves a free slot behind.
  struct Slot {
    Collider* collider = nullptr;
    Aabb bounds;                     // world bounds when last taken (bounds_of)
    Aabb offset;                     // the same before the translation, which is all a move changes
    Aabb tree_box;                   // what the tree holds: exact at a build, roomy once left
    std::uint32_t followed = kNone;  // its transform's entry in followed_
    bool loose = false;              // not in the tree: tested beside it
    bool pending = false;            // listed in pending_
  };
  // What a step reads of a collider whose transform only moved, side by side for all colliders:
  // the translations its box in the tree still holds (a little less, so that a move inside is
  // inside by the exact test too). A move that stays inside costs a compare; the exact bounds
  // wait until a ray or a trigger asks for them.
  struct Fit {
    glm::vec3 low{0.0f};
    glm::vec3 high{-1.0f};       // low above high: every move is refitted
    std::uint32_t next = kNone;  // the next slot of a collider on the same transform
  };
  // A transform that carries colliders, with the first of their slots.
  struct Followed {
    Transform* transform = nullptr;
    TransformCore* core = nullptr;  // the transform's, read by a step without the transform
    std::uint32_t first = kNone;
  };
  mutable std::vector<Slot> slots_;
  mutable std::vector<Fit> fits_;  // per slot
  std::vector<std::uint32_t> free_slots_;
  std::vector<Followed> followed_;
  std::vector<std::uint32_t> free_followed_;
  mutable MoveList moves_;
  // Slots to refit whatever their transform did: new, re-enabled or reshaped colliders.
  mutable std::vector<std::uint32_t> pending_;
  mutable std::vector<std::uint32_t> loose_;
  // Loose since the last build; colliders left out of a build for having nothing to hit do not
  // count, or they would make every step rebuild.
  mutable std::size_t loose_since_build_ = 0;
  mutable std::vector<Aabb> scratch_;
  // Followed entries a step refits after its first pass; grown with moves_, never shrunk.
  mutable std::vector<std::uint32_t> to_refit_;
  std::vector<RigidBody*> bodies_;
  mutable Bvh tree_;
  mutable std::size_t tree_builds_ = 0;
  mutable std::uint64_t changes_ = 0;  // moves and reshapes taken in by a sync, and removals
  std::vector<ContactKey> contacts_;   // sorted
  std::vector<ContactKey> contacts_now_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

// Registers the collider and rigid body classes.
void register_physics_classes();
// Physics and pointer events on colliders.
void install_physics(Engine& engine);

}  // namespace vx
