#pragma once

#include <type_traits>

namespace vx {

// std::bit_cast is missing from the web build's C++ library; both compilers have the builtin.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace vx
