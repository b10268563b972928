/*
 * Describes Ref<T> to the reflection system, so that references can be read and assigned through
 * untyped pointers.
 */
#pragma once

#include "platform/core/ref.h"
#include "platform/core/reflection.h"

namespace vx {

template <class T>
struct TypeOf<Ref<T>> {
  static const TypeDesc& get() {
    static const TypeDesc d = [] {
      TypeDesc t = detail::leaf<Ref<T>>(TypeKind::Ref, T::type_name());
      t.target_class = T::type_name();
      t.ref_get = [](const void* v) -> Object* { return static_cast<const Ref<T>*>(v)->get(); };
      // Null clears the reference. An object that is not a T returns false and leaves the old
      // target in place.
      t.ref_set = [](void* v, Object* o) {
        T* typed = o ? dynamic_cast<T*>(o) : nullptr;
        if (o && !typed) return false;
        *static_cast<Ref<T>*>(v) = Ref<T>(typed);
        return true;
      };
      return t;
    }();
    return d;
  }
};

}  // namespace vx
