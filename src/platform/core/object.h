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
    auto& s = slots();
    if (slot >= s.size()) return nullptr;
    const Slot& e = s[slot];
    return e.generation == generation ? e.object : nullptr;
  }
  static std::size_t live_count();

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<std::uint32_t>& free_slots();
};

}  // namespace vx
