/*
 * Gives each live Object a numbered slot and a generation, which together let a handle detect that
 * its target is gone. Construction takes a freed slot or appends one; destruction clears the slot,
 * advances its generation and puts it on the free list. An object that got slot 1, generation 1
 * leaves generation 2 behind, so an old (1, 1) handle resolves to null even after slot 1 is
 * reused.
 */
#include "platform/core/object.h"

namespace vx {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
  // Starts with one entry, the reserved slot 0, which live_count subtracts again.
  static std::vector<Slot> s(1);
  return s;
}

std::vector<std::uint32_t>& ObjectRegistry::free_slots() {
  static std::vector<std::uint32_t> f;
  return f;
}

std::size_t ObjectRegistry::live_count() { return slots().size() - 1 - free_slots().size(); }

Object::Object() {
  auto& s = ObjectRegistry::slots();
  auto& f = ObjectRegistry::free_slots();
  if (f.empty()) {
    slot_ = static_cast<std::uint32_t>(s.size());
    s.push_back({});
  } else {
    slot_ = f.back();
    f.pop_back();
  }
  s[slot_].object = this;
  generation_ = s[slot_].generation;
}

Object::~Object() {
  auto& e = ObjectRegistry::slots()[slot_];
  e.object = nullptr;
  ++e.generation;
  if (e.generation == 0) e.generation = 1;  // generation 0 would match zeroed handles
  ObjectRegistry::free_slots().push_back(slot_);
}

}  // namespace vx
