#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/asset.h"
#include "platform/core/reflection.h"

namespace vx {

// Asset fields hold std::shared_ptr<const Kind> (content is shared and never edited through a
// field); scene files still set them through the Asset kind's description.
template <class A>
requires std::is_base_of_v<Asset, A>
struct TypeOf<std::shared_ptr<const A>> {
  static const TypeDesc& get() {
    static const TypeDesc d = [] {
      TypeDesc t = detail::leaf<std::shared_ptr<const A>>(TypeKind::Asset, A::asset_kind());
      t.asset_get = [](const void* v) -> std::shared_ptr<Asset> {
        return std::const_pointer_cast<A>(*static_cast<const std::shared_ptr<const A>*>(v));
      };
      t.asset_set = [](void* v, std::shared_ptr<Asset> a) {
        auto typed = std::dynamic_pointer_cast<const A>(a);
        if (a && !typed) return false;
        *static_cast<std::shared_ptr<const A>*>(v) = std::move(typed);
        return true;
      };
      return t;
    }();
    return d;
  }
};

}  // namespace vx
