#pragma once

#include <cstdint>
#include <vector>

namespace vx {

// Base of everything a handle can point at: scene objects and components. Each live object owns
// a slot in the registry; the slot's generation moves on when the object dies, so handles made
// earlier read as null from then on.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

// Slot 0 is never used, so a zero handle is the null handle.
class ObjectRegistry {
 public:
  static Object* resolve(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    const Slot& e = slots_[slot];
    return e.generation == generation ? e.object : nullptr;
  }
  static std::size_t live_count();

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // Static members rather than a function's statics, so a handle reaches its slot with no call
  // and no first-use guard on the way (the browser build's library cannot constant-initialise a
  // vector, so no constinit): a tween or a callback resolves one every frame. Slot 0 is pushed by
  // the first object.
  static std::vector<Slot> slots_;
  static std::vector<std::uint32_t> free_slots_;
};

}  // namespace vx
