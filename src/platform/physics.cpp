/*
 * Moves rigid bodies, answers ray casts and reports new trigger contacts for the registered
 * colliders. colliders_ and bounds_ are parallel arrays, and the tree built from bounds_ hands
 * back indices into both, so sync has to run before the tree is queried. A fixed step integrates
 * the bodies, syncs, then compares the overlapping pairs with those of the step before. Colliders
 * and bodies are held by plain pointer and carry a pointer back, which both sides must keep in
 * step.
 */
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/camera.h"
#include "platform/fault.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/pointer_events.h"
#include "platform/transform.h"
#include "platform/virtual_camera.h"

namespace vx {

void RaycastHit::describe(RecordBuilder<RaycastHit>& b) {
  b.field("collider", &RaycastHit::collider, kRuntime)
      .field("gameObject", &RaycastHit::game_object, kRuntime)
      .field("point", &RaycastHit::point, kRuntime)
      .field("normal", &RaycastHit::normal, kRuntime)
      .field("distance", &RaycastHit::distance, kRuntime);
}
namespace {

// Two empty boxes count as equal whatever their corners hold, so a collider without a shape does
// not cause a rebuild on each sync.
bool same_bounds(const Aabb& a, const Aabb& b) {
  if (a.is_empty() || b.is_empty()) return a.is_empty() == b.is_empty();
  return a.min == b.min && a.max == b.max;
}

// Layer 3 matches a mask with the value 8 in it. The range check comes first because shifting by
// 32 or more, or by a negative count, is undefined.
bool in_mask(int layer, unsigned mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Templates are never part of a running scene, even when they carry enabled colliders.
bool queryable(const Collider& c) {
  return c.is_active_and_enabled() && c.game_object().scene() != kTemplateScene;
}

// The slot fills the upper 32 bits and the generation the lower: slot 5, generation 2 gives 5 ×
// 2^32 + 2. An object that reuses a slot under another generation is therefore a new contact.
std::uint64_t object_key(const Object& o) {
  return (static_cast<std::uint64_t>(o.slot()) << 32) | o.generation();
}

// Trigger messages go to every component, enabled or not, so that a behaviour can switch itself
// on in response to a contact.
void send_trigger_enter(GameObject& receiver, Collider& other) {
  // A handler may add or destroy components, or destroy the other collider. The receivers are
  // therefore collected first, and both references are looked up again before each call.
  std::vector<Ref<Component>> targets;
  for (const auto& c : receiver.components())
    if (!c->is_destroying()) targets.emplace_back(c.get());
  Ref<Collider> other_ref(other);
  for (auto& ref : targets) {
    Component* c = ref.get();
    Collider* o = other_ref.get();
    if (!c || !o) continue;
    guarded(c->class_info().name + ".OnTriggerEnter", [&] { c->OnTriggerEnter(*o); });
  }
}

}  // namespace

// Colliders and bodies can outlive the module; clearing their back pointers keeps them from
// calling into it later.
Physics::~Physics() {
  for (Collider* c : colliders_) c->physics_ = nullptr;
  for (Rigidbody* b : bodies_) b->physics_ = nullptr;
}

Physics* Physics::current() {
  Engine* e = Engine::current_or_null();
  return e ? e->module<Physics>() : nullptr;
}

void Physics::add(Collider& c) {
  c.physics_ = this;
  c.physics_index_ = colliders_.size();
  colliders_.push_back(&c);
  bounds_.push_back(Aabb::empty());
  structure_changed_ = true;
}

// Fills the gap with the last entry, in both arrays alike: removing index 1 of 4 moves entry 3 to
// index 1. The moved collider's stored index must follow. A collider that is not registered here
// is ignored.
void Physics::remove(Collider& c) {
  const std::size_t i = c.physics_index_;
  if (c.physics_ != this || i >= colliders_.size() || colliders_[i] != &c) return;
  colliders_[i] = colliders_.back();
  colliders_[i]->physics_index_ = i;
  colliders_.pop_back();
  bounds_[i] = bounds_.back();
  bounds_.pop_back();
  c.physics_ = nullptr;
  structure_changed_ = true;
}

void Physics::add(Rigidbody& b) {
  b.physics_ = this;
  bodies_.push_back(&b);
}

void Physics::remove(Rigidbody& b) {
  std::erase(bodies_, &b);
  b.physics_ = nullptr;
}

// Registers what was enabled before this module existed. Those that already have a physics_ are
// skipped, as a second entry would break the one index each collider stores.
void Physics::adopt(World& world) {
  world.for_each_in_scene_order(
      [&](GameObject& o) {
        for (const auto& comp : o.components()) {
          if (!comp->is_active_and_enabled()) continue;
          if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->physics_) add(*c);
          if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && !b->physics_) add(*b);
        }
      },
      false);
}

void Physics::sync() const {
  const std::uint64_t pose = Transform::pose_version();
  // The tick is compared as well as the pose, because a shape can change without any transform
  // moving. Such a change is picked up at the first sync of the next tick.
  if (!structure_changed_ && pose == synced_pose_ && tick_ == synced_tick_) return;
  bool changed = structure_changed_;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    const Aabb b = colliders_[i]->bounds();
    if (!same_bounds(b, bounds_[i])) {
      bounds_[i] = b;
      changed = true;
    }
  }
  // An added or removed collider forces a rebuild even if no box differs, since the tree's ids are
  // array positions.
  if (changed) tree_.build(bounds_);
  structure_changed_ = false;
  synced_pose_ = Transform::pose_version();
  synced_tick_ = tick_;
}

bool Physics::raycast(const Ray& ray, float max_distance, RaycastHit& hit, unsigned mask) {
  const Physics* p = current();
  return p && p->cast(ray, max_distance, hit, mask);
}

bool Physics::cast(const Ray& ray, float max_distance, RaycastHit& hit, unsigned mask) const {
  const float length = glm::length(ray.direction);
  // Written as negated comparisons so that NaN fails too.
  if (!(length > 0.0f && std::isfinite(length)) || !(max_distance >= 0.0f)) return false;
  // With a unit direction, distances are in world units: direction (0, 0, 2) with max_distance 5
  // reaches 5 units, not 10.
  const Ray unit{ray.origin, ray.direction / length};
  sync();
  Collider* best_collider = nullptr;
  SurfaceHit best;
  float best_distance = max_distance;
  // Every collider is tested only up to the nearest hit so far. On equal distances the first one
  // visited stays, and hit is left untouched when nothing is found.
  tree_.raycast(unit, max_distance, [&](std::uint32_t id, float) {
    Collider* c = colliders_[id];
    if (!in_mask(c->game_object().layer(), mask) || !queryable(*c)) return best_distance;
    if (auto h = c->raycast(unit, best_distance); h && h->distance <= best_distance) {
      if (!best_collider || h->distance < best_distance) {
        best = *h;
        best_distance = h->distance;
        best_collider = c;
      }
    }
    return best_distance;
  });
  if (!best_collider) return false;
  hit = {best_collider, &best_collider->game_object(), best.point, best.normal, best.distance};
  return true;
}

void Physics::integrate_bodies(float dt) {
  for (Rigidbody* b : bodies_) {
    if (b->isKinematic) continue;
    // Velocity changes before position: from rest, with gravity -10 and dt 0.02, the speed becomes
    // -0.2 and the body moves -0.004 in that same step.
    if (b->useGravity) b->velocity += gravity_ * dt;
    Transform& t = b->transform();
    if (b->velocity != glm::vec3(0.0f)) t.set_position(t.position() + b->velocity * dt);
    // The vector's direction is the world axis and its length the radians per second. The check on
    // speed also protects the division.
    const float speed = glm::length(b->angularVelocity);
    if (speed > 0.0f && std::isfinite(speed))
      t.set_rotation(glm::angleAxis(speed * dt, b->angularVelocity / speed) * t.rotation());
  }
}

// Expects a fresh sync, since it uses bounds_ and the tree directly. Handlers run only after the
// loop over colliders_, because they may add or remove colliders and so shift the indices.
void Physics::find_trigger_contacts() {
  struct Entered {
    Ref<Collider> trigger, other;
  };
  std::vector<ContactKey> now;
  std::vector<Entered> entered;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& a = *colliders_[i];
    if (!a.isTrigger || !queryable(a)) continue;
    Rigidbody* body_a = a.attached_rigidbody();
    tree_.overlaps(bounds_[i], [&](std::uint32_t j) {
      if (j == i) return;
      Collider& b = *colliders_[j];
      // A pair of triggers is looked at once, from the side with the lower index.
      if ((b.isTrigger && j < i) || !queryable(b)) return;
      Rigidbody* body_b = b.attached_rigidbody();
      // With at least one body present, equal pointers in the next test mean a shared body and not
      // two nulls.
      if (!body_a && !body_b) return;
      // Parts of one body or one object do not touch each other.
      if (body_a == body_b || &a.game_object() == &b.game_object()) return;
      auto* box_a = dynamic_cast<BoxCollider*>(&a);
      auto* box_b = dynamic_cast<BoxCollider*>(&b);
      // Only two boxes get the exact test; for other shapes, overlapping bounds are enough.
      if (box_a && box_b && !boxes_overlap(*box_a, *box_b)) return;
      // The smaller key goes first, so that a pair has the same key from either side.
      ContactKey key = std::minmax(object_key(a), object_key(b));
      now.push_back(key);
      if (!std::binary_search(contacts_.begin(), contacts_.end(), key))
        entered.push_back({Ref<Collider>(a), Ref<Collider>(b)});
    });
  }
  // The binary search of the next step needs contacts_ sorted. A pair that has parted drops out
  // here, so touching again counts as a new entry.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  contacts_ = std::move(now);

  for (const Entered& e : entered) {
    // Each side is told about the other. Both are looked up anew, as an earlier handler may have
    // destroyed one.
    for (auto [self, other] : {std::pair{e.trigger, e.other}, std::pair{e.other, e.trigger}}) {
      Collider* s = self.get();
      Collider* o = other.get();
      if (!s || !o) continue;
      send_trigger_enter(s->game_object(), *o);
      // The body's object hears of its colliders' contacts too.
      if (Rigidbody* body = s->attached_rigidbody();
          body && &body->game_object() != &s->game_object())
        send_trigger_enter(body->game_object(), *o);
    }
  }
}

void Physics::on_phase(Phase phase) {
  if (phase == Phase::Input) {
    ++tick_;
  } else if (phase == Phase::FixedStep) {
    integrate_bodies(static_cast<float>(Clock::kFixedStep));
    // The new tick makes sync compare the bounds again after the bodies have moved.
    ++tick_;
    sync();
    find_trigger_contacts();
  }
}

void register_physics_classes() {
  for (const ClassInfo* c :
       {&Collider::static_class(), &BoxCollider::static_class(), &MeshCollider::static_class(),
        &Rigidbody::static_class(), &Camera::static_class(), &VirtualCamera::static_class(),
        &CameraBrain::static_class()})
    ClassRegistry::add(*c);
}

void install_physics(Engine& engine) {
  // Adopting right away brings in the colliders and bodies that the world already holds.
  engine.add_module(std::make_unique<Physics>()).adopt(engine.world());
  engine.add_module(std::make_unique<PointerEvents>());
  engine.add_module(std::make_unique<CameraRig>()).adopt(engine.world());
}

void install_physics_input(Engine& engine) {
  install_input(engine);
  install_physics(engine);
}

}  // namespace vx
