#pragma once

#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace vx {

class Object;

// Colours are RGBA in 0..1, as the interface and materials use them.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// A bool that can live in a std::vector and be addressed (std::vector<bool> packs its bits).
struct Flag {
  bool value = false;
  Flag() = default;
  Flag(bool v) : value(v) {}
  operator bool() const { return value; }
};

// A loosely typed value: arguments of operations called by name, and field values read or
// written through the class descriptions.
using Value = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3,
                           Color, Object*>;

}  // namespace vx
