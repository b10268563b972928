#pragma once

#include <string>
#include <utility>
#include <vector>

// The tool a piece needs and the tool the player holds; stored as an int.
enum class Tools : int { None = 0, Screw = 1, Solder = 2 };

inline const char* enum_type_name(Tools) { return "Tools"; }
inline std::vector<std::pair<std::string, int>> enum_values(Tools) {
  return {{"None", 0}, {"Screw", 1}, {"Solder", 2}};
}
// The value's name as the warnings show it.
const char* tool_name(Tools tool);
