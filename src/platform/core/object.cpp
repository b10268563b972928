#include "platform/core/object.h"

namespace vx {

std::vector<ObjectRegistry::Slot> ObjectRegistry::slots_;
std::vector<std::uint32_t> ObjectRegistry::free_slots_;

std::size_t ObjectRegistry::live_count() {
  return slots_.empty() ? 0 : slots_.size() - 1 - free_slots_.size();
}

Object::Object() {
  auto& s = ObjectRegistry::slots_;
  auto& f = ObjectRegistry::free_slots_;
  if (s.empty()) s.push_back({});  // slot 0, never used: a zero handle is the null handle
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
  auto& e = ObjectRegistry::slots_[slot_];
  e.object = nullptr;
  ++e.generation;
  if (e.generation == 0) e.generation = 1;  // generation 0 would match zeroed handles
  ObjectRegistry::free_slots_.push_back(slot_);
}

}  // namespace vx
