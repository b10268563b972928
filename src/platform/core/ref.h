#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/object.h"

namespace vx {

[[noreturn]] void fault_null_reference(const char* type_name);

// A reference to a scene object or component that reads as null once its target is destroyed.
// Dereferencing a null reference raises a fault (see fault.h) instead of crashing.
template <class T>
class Ref {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      slot_ = target->slot();
      generation_ = target->generation();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::resolve(slot_, generation_)); }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  explicit operator bool() const { return get() != nullptr; }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  void reset() { slot_ = generation_ = 0; }

 private:
  T& deref() const {
    T* p = get();
    if (!p) fault_null_reference(T::type_name());
    return *p;
  }
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace vx
