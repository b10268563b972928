#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/fault.h"
#include "platform/physics/look_ray.h"
#include "platform/physics/pointer_events.h"
#include "platform/scene/engine.h"
#include "platform/scene/guarded_call.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace vx {

void RayHit::describe(RecordBuilder<RayHit>& b) {
  b.field(VX_MEMBER(collider), kRuntime)
      .field(VX_MEMBER(object), kRuntime)
      .field(VX_MEMBER(point), kRuntime)
      .field(VX_MEMBER(normal), kRuntime)
      .field(VX_MEMBER(distance), kRuntime);
}
namespace {

bool in_mask(int layer, unsigned mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Templates are never part of a running scene, even when they carry enabled colliders.
bool queryable(const Collider& c) { return c.is_live() && c.object().scene() != kTemplateScene; }

std::uint64_t object_key(const Object& o) {
  return (static_cast<std::uint64_t>(o.slot()) << 32) | o.generation();
}

// Trigger messages go to every component, enabled or not, so that a behaviour can switch itself
// on in response to a contact.
void send_trigger_enter(SceneObject& receiver, Collider& other) {
  std::vector<Ref<Component>> targets;
  for (const auto& c : receiver.components())
    if (!c->is_destroying()) targets.emplace_back(c.get());
  Ref<Collider> other_ref(other);
  for (auto& ref : targets) {
    Component* c = ref.get();
    Collider* o = other_ref.get();
    if (!c || !o) continue;
    guarded_call(*c, "on_contact", [&] { c->on_contact(*o); });
  }
}

}  // namespace

Physics::~Physics() {
  for (Slot& s : slots_)
    if (s.collider) s.collider->physics_ = nullptr;
  for (Followed& f : followed_)
    if (f.transform) f.transform->unfollow();
  for (RigidBody* b : bodies_) b->physics_ = nullptr;
}

Physics* Physics::current() {
  Engine* e = Engine::current_or_null();
  return e ? e->module<Physics>() : nullptr;
}

namespace {

// A free place in items, or a new one at the end.
template <class T>
std::uint32_t take_place(std::vector<T>& items, std::vector<std::uint32_t>& free) {
  if (free.empty()) {
    items.emplace_back();
    return static_cast<std::uint32_t>(items.size() - 1);
  }
  const std::uint32_t i = free.back();
  free.pop_back();
  return i;
}

}  // namespace

void Physics::add(Collider& c) {
  const std::uint32_t i = take_place(slots_, free_slots_);
  fits_.resize(slots_.size());
  fits_[i] = Fit{};
  // A slot the tree holds takes the new bounds by a refit; any other is loose until a build.
  Slot& s = slots_[i];
  s.collider = &c;
  s.bounds = s.offset = Aabb::empty();
  s.loose = !tree_.contains(i);
  if (s.loose) {
    loose_.push_back(i);
    ++loose_since_build_;
  }
  c.physics_ = this;
  c.physics_index_ = i;
  follow(i);
  // Its fields may still be set after it went live: the bounds are taken at the next query.
  reshape(c);
}

void Physics::remove(Collider& c) {
  const std::size_t i = c.physics_index_;
  c.physics_ = nullptr;
  ++changes_;
  if (i >= slots_.size() || slots_[i].collider != &c) return;
  const auto slot = static_cast<std::uint32_t>(i);
  unfollow(slot);
  Slot& s = slots_[i];
  if (s.loose) std::erase(loose_, slot);
  // The tree keeps the old box, which only costs a visit until the slot is used again. A slot
  // still listed as pending stays marked, so that it is never listed twice.
  s.collider = nullptr;
  s.followed = kNone;
  fits_[slot] = Fit{};
  s.loose = false;
  free_slots_.push_back(slot);
}

void Physics::reshape(Collider& c) {
  if (c.physics_index_ >= slots_.size()) return;
  Slot& s = slots_[c.physics_index_];
  if (s.collider != &c || s.pending) return;
  s.pending = true;
  pending_.push_back(static_cast<std::uint32_t>(c.physics_index_));
}

void Physics::follow(std::uint32_t slot) {
  Transform& t = slots_[slot].collider->transform();
  std::uint32_t entry = t.follow_id(moves_).value_or(kNone);
  if (entry == kNone) {
    entry = take_place(followed_, free_followed_);
    followed_[entry] = Followed{&t, &t.core(), kNone};
    t.follow(moves_, entry);
  }
  slots_[slot].followed = entry;
  fits_[slot].next = followed_[entry].first;
  followed_[entry].first = slot;
}

void Physics::unfollow(std::uint32_t slot) {
  const std::uint32_t entry = slots_[slot].followed;
  if (entry == kNone) return;
  Followed& f = followed_[entry];
  for (std::uint32_t* link = &f.first; *link != kNone; link = &fits_[*link].next) {
    if (*link == slot) {
      *link = fits_[slot].next;
      break;
    }
  }
  if (f.first == kNone) {
    f.transform->unfollow();
    f = Followed{};
    free_followed_.push_back(entry);
  }
}

void Physics::add(RigidBody& b) {
  b.physics_ = this;
  bodies_.push_back(&b);
}

void Physics::remove(RigidBody& b) {
  std::erase(bodies_, &b);
  b.physics_ = nullptr;
}

void Physics::adopt(World& world) {
  world.for_each_in_scene_order(
      [&](SceneObject& o) {
        for (const auto& comp : o.components()) {
          if (!comp->is_live()) continue;
          if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->physics_) add(*c);
          if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && !b->physics_) add(*b);
        }
      },
      false);
}

namespace {

// Room for a collider to move before the tree needs to hear of it: small moves, one frame after
// another, then cost no tree work at all.
Aabb with_room(const Aabb& bounds) {
  if (bounds.is_empty()) return bounds;
  const glm::vec3 size = bounds.max - bounds.min;
  const glm::vec3 room(0.1f * std::max({size.x, size.y, size.z}));
  return {bounds.min - room, bounds.max + room};
}

bool encloses(const Aabb& outer, const Aabb& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

void Physics::refit(std::uint32_t slot, const glm::mat4& local_to_world, bool linear) const {
  Slot& s = slots_[slot];
  if (!s.collider) return;
  if (linear) s.offset = linear_aabb(s.collider->local_bounds(), local_to_world);
  s.bounds = translated(s.offset, glm::vec3(local_to_world[3]));
  if (!(s.loose || s.bounds.is_empty() || encloses(s.tree_box, s.bounds))) {
    s.tree_box = with_room(s.bounds);
    tree_.move(slot, s.tree_box);
  }
  set_fit(slot);
}

void Physics::set_fit(std::uint32_t slot) const {
  const Slot& s = slots_[slot];
  Fit& fit = fits_[slot];
  if (s.offset.is_empty()) {
    // Moved, nothing to hit stays nothing to hit: no refit would touch the tree.
    fit.low = glm::vec3(-std::numeric_limits<float>::infinity());
    fit.high = glm::vec3(std::numeric_limits<float>::infinity());
    return;
  }
  if (s.loose || s.tree_box.is_empty()) {
    fit.low = glm::vec3(0.0f);
    fit.high = glm::vec3(-1.0f);
    return;
  }
  // Rounding: a translation inside this narrower window gives bounds the tree box encloses.
  const glm::vec3 slack = 1e-6f * (glm::abs(s.tree_box.min) + glm::abs(s.tree_box.max) +
                                   glm::abs(s.offset.min) + glm::abs(s.offset.max)) +
                          glm::vec3(1e-30f);
  fit.low = s.tree_box.min - s.offset.min + slack;
  fit.high = s.tree_box.max - s.offset.max - slack;
}

const Aabb& Physics::bounds_of(std::uint32_t slot) const {
  Slot& s = slots_[slot];
  // Every reader comes after a sync, which refits what turned: a move alone is its translation.
  if (s.collider)
    s.bounds = translated(s.offset, glm::vec3(s.collider->transform().local_to_world()[3]));
  return s.bounds;
}

void Physics::sync() const {
  if (moves_.moved.empty() && pending_.empty() && !tree_.needs_refit()) return;
  changes_ += moves_.moved.size() + pending_.size();  // version() stays as it was
  // New and reshaped colliders first, so that a move seen next finds their shape up to date.
  for (std::uint32_t slot : pending_) {
    Slot& s = slots_[slot];
    s.pending = false;
    if (s.collider) refit(slot, s.collider->transform().local_to_world(), true);
  }
  pending_.clear();
  // Nothing below lists a move: the list keeps its length and place through the walk. A first
  // pass, with no call in it, takes the marks of the transforms that only moved and stayed inside
  // their rooms; the others are refitted after it in the order they were listed, as though in
  // one pass (a refit touches only its own slot, and nothing the first pass reads).
  const std::uint32_t* moved = moves_.moved.data();
  const std::size_t count = moves_.moved.size();
  if (to_refit_.size() < count) to_refit_.resize(count);
  std::uint32_t* to_refit = to_refit_.data();
  std::size_t refits = 0;
  const Followed* followed = followed_.data();
  Fit* fits = fits_.data();
  for (std::size_t k = 0; k < count; ++k) {
    // An entry let go of since it was listed may be free or reused: a refit is harmless then.
    const Followed& f = followed[moved[k]];
    if (!f.core) continue;
    glm::vec3 to;
    bool inside = Transform::plain_move(*f.core, to);
    for (std::uint32_t slot = f.first; inside && slot != kNone; slot = fits[slot].next) {
      const Fit& fit = fits[slot];
      // Six compares and no branch between them: nearly every move stays inside.
      inside = (fit.low.x <= to.x) & (fit.low.y <= to.y) & (fit.low.z <= to.z) &
               (to.x <= fit.high.x) & (to.y <= fit.high.y) & (to.z <= fit.high.z);
    }
    if (!inside) {
      to_refit[refits++] = moved[k];
      continue;
    }
    Transform::take_plain_move_mark(*f.core);  // still inside its box in the tree
  }
  for (std::size_t k = 0; k < refits; ++k) {
    const Followed& f = followed_[to_refit[k]];
    if (!f.core) continue;
    const Transform::MoveMark mark = Transform::take_move_mark(*f.core);
    const glm::vec3 to = mark.position;
    for (std::uint32_t slot = f.first; slot != kNone; slot = fits_[slot].next) {
      const Fit& fit = fits_[slot];
      if (!mark.linear && glm::all(glm::lessThanEqual(fit.low, to)) &&
          glm::all(glm::lessThanEqual(to, fit.high)))
        continue;
      refit(slot, Transform::world_of(*f.core), mark.linear);
    }
  }
  moves_.moved.clear();
  const std::size_t worth_a_rebuild = std::max<std::size_t>(16, slots_.size() / 32);
  if (loose_since_build_ > worth_a_rebuild || (tree_.empty() && loose_since_build_ > 0)) {
    rebuild();
    return;
  }
  tree_.refit();
  // Refitting keeps every answer right; a tree worn this much casts rays clearly slower.
  constexpr double kWornOut = 1.5;
  if (tree_.wear() > kWornOut) rebuild();
}

void Physics::rebuild() const {
  scratch_.resize(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    // Exact boxes: a collider that never moves costs rays nothing extra. One that moves gets its
    // room when it first leaves its box.
    s.tree_box = s.collider ? bounds_of(static_cast<std::uint32_t>(i)) : Aabb::empty();
    scratch_[i] = s.tree_box;
  }
  tree_.build(scratch_);
  ++tree_builds_;
  loose_.clear();
  loose_since_build_ = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    // A collider with nothing to hit stays out of the tree, and is tested beside it once it has.
    s.loose = s.collider && !tree_.contains(static_cast<std::uint32_t>(i));
    if (s.loose) loose_.push_back(static_cast<std::uint32_t>(i));
    if (s.collider) set_fit(static_cast<std::uint32_t>(i));
  }
}

bool Physics::cast_ray(const Ray& ray, float max_distance, RayHit& hit, unsigned mask) {
  const Physics* p = current();
  if (!p) hit = {};
  return p && p->cast(ray, max_distance, hit, mask);
}

bool Physics::cast(const Ray& ray, float max_distance, RayHit& hit, unsigned mask) const {
  hit = {};  // a miss leaves no earlier hit behind
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f && std::isfinite(length)) || !(max_distance >= 0.0f)) return false;
  const Ray unit{ray.origin, ray.direction / length};
  const SlabRay slab(unit);
  if (!slab.valid()) return false;
  sync();
  Collider* best_collider = nullptr;
  SurfaceHit best;
  float best_distance = max_distance;
  auto consider = [&](Collider* c) {
    if (!in_mask(c->object().layer(), mask) || !queryable(*c)) return;
    if (auto h = c->cast_ray(unit, best_distance); h && h->distance <= best_distance) {
      if (!best_collider || h->distance < best_distance) {
        best = *h;
        best_distance = h->distance;
        best_collider = c;
      }
    }
  };
  for (std::uint32_t i : loose_) {
    const Aabb& bounds = bounds_of(i);
    if (!bounds.is_empty() && slab.enter(bounds.min, bounds.max, best_distance) >= 0.0f)
      consider(slots_[i].collider);
  }
  tree_.cast_ray(unit, best_distance, [&](std::uint32_t id, float) {
    const Slot& s = slots_[id];
    if (s.collider && !s.loose) consider(s.collider);
    return best_distance;
  });
  if (!best_collider) return false;
  hit = {best_collider, &best_collider->object(), best.point, best.normal, best.distance};
  return true;
}

void Physics::integrate_bodies(float dt) {
  for (RigidBody* b : bodies_) {
    if (b->kinematic) continue;
    if (b->affected_by_gravity) b->velocity += gravity_ * dt;
    Transform& t = b->transform();
    if (b->velocity != glm::vec3(0.0f)) t.set_position(t.position() + b->velocity * dt);
    const float speed = glm::length(b->angular_velocity);
    if (speed > 0.0f && std::isfinite(speed))
      t.set_rotation(glm::angleAxis(speed * dt, b->angular_velocity / speed) * t.rotation());
  }
}

void Physics::find_trigger_contacts() {
  struct Entered {
    Ref<Collider> trigger, other;
  };
  // Contacts need a body on one side: without bodies there are none, whatever the triggers.
  contacts_now_.clear();
  if (bodies_.empty()) {
    contacts_.clear();
    return;
  }
  std::vector<ContactKey>& now = contacts_now_;
  std::vector<Entered> entered;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& si = slots_[i];
    if (!si.collider || !si.collider->is_trigger || !queryable(*si.collider)) continue;
    Collider& a = *si.collider;
    RigidBody* body_a = a.body();
    const Aabb& bounds_i = bounds_of(static_cast<std::uint32_t>(i));
    auto touch = [&](std::uint32_t j) {
      const Slot& sj = slots_[j];
      if (j == i || !sj.collider || !overlaps(bounds_i, bounds_of(j))) return;
      Collider& b = *sj.collider;
      // A pair of triggers is looked at once, from the side with the lower index.
      if ((b.is_trigger && j < i) || !queryable(b)) return;
      RigidBody* body_b = b.body();
      if (!body_a && !body_b) return;
      // Parts of one body or one object do not touch each other.
      if (body_a == body_b || &a.object() == &b.object()) return;
      auto* box_a = dynamic_cast<BoxCollider*>(&a);
      auto* box_b = dynamic_cast<BoxCollider*>(&b);
      if (box_a && box_b && !boxes_overlap(*box_a, *box_b)) return;
      ContactKey key = std::minmax(object_key(a), object_key(b));
      now.push_back(key);
      if (!std::binary_search(contacts_.begin(), contacts_.end(), key))
        entered.push_back({Ref<Collider>(a), Ref<Collider>(b)});
    };
    for (std::uint32_t j : loose_) touch(j);
    tree_.overlaps(bounds_i, [&](std::uint32_t j) {
      if (!slots_[j].loose) touch(j);
    });
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  contacts_.swap(now);

  for (const Entered& e : entered) {
    for (auto [self, other] : {std::pair{e.trigger, e.other}, std::pair{e.other, e.trigger}}) {
      Collider* s = self.get();
      Collider* o = other.get();
      if (!s || !o) continue;
      send_trigger_enter(s->object(), *o);
      // The body's object hears of its colliders' contacts too.
      if (RigidBody* body = s->body(); body && &body->object() != &s->object())
        send_trigger_enter(body->object(), *o);
    }
  }
}

void Physics::on_phase(Phase phase) {
  if (phase != Phase::FixedStep) return;
  integrate_bodies(static_cast<float>(Clock::kFixedStep));
  sync();
  find_trigger_contacts();
}

void register_physics_classes() {
  for (const ClassInfo* c : {&Collider::class_desc(), &BoxCollider::class_desc(),
                             &MeshCollider::class_desc(), &RigidBody::class_desc()})
    ClassRegistry::add(*c);
}

void install_physics(Engine& engine) {
  Physics& physics = engine.add_module(std::make_unique<Physics>());
  physics.adopt(engine.world());
  engine.add_module(std::make_unique<LookRay>(physics));
  engine.add_module(std::make_unique<PointerEvents>());
}

}  // namespace vx
