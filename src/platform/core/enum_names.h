#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vx {

template <class E>
struct EnumName {
  E value;
  const char* name;
};

// An enumeration names its values once, in one table beside it found by argument lookup; scene
// files, scripts, traces and messages all read and print through that table:
//   VX_ENUM_NAMES(Tools, {Tools::None, "None"}, {Tools::Screw, "Screw"}, {Tools::Solder, "Solder"})
#define VX_ENUM_NAMES(E, ...)                                   \
  inline const char* enum_type_name(E) { return #E; }           \
  inline std::span<const ::vx::EnumName<E>> enum_names(E) {     \
    static constexpr ::vx::EnumName<E> table[] = {__VA_ARGS__}; \
    return table;                                               \
  }

// The value's name, or "?" for a value the table does not list.
template <class E>
const char* name_of(E value) {
  for (const auto& e : enum_names(E{}))
    if (e.value == value) return e.name;
  return "?";
}

template <class E>
std::optional<E> enum_from_name(std::string_view name) {
  for (const auto& e : enum_names(E{}))
    if (name == e.name) return e.value;
  return std::nullopt;
}

// Every name in table order, between separators: "shared|not-shared|undetermined".
template <class E>
std::string enum_choices(std::string_view separator = "|") {
  std::string out;
  for (const auto& e : enum_names(E{})) {
    if (!out.empty()) out += separator;
    out += e.name;
  }
  return out;
}

}  // namespace vx
