#pragma once

// What the web build's C++ library (libc++ 13) lacks, with the standard's own where it is there:
// bit casts, and floating-point numbers to and from their shortest text.
#include <bit>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace vx {

template <class To, class From>
To bit_cast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                std::is_trivially_copyable_v<To>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// The shortest text that reads back as the same number, in the standard's to_chars form.
std::string shortest_text(float value);
std::string shortest_text(double value);
// The whole of `text` as a number (from_chars' general format); false when it is not one.
bool parse_number(std::string_view text, double& value);

}  // namespace vx
