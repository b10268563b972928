#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vx::app {

// Checks of the command line's values. Each gives the reason a value is refused, in one phrase
// naming the value, or "" when it is good.

// Decimal digits only, from 0 to `max`: no sign, no fraction, nothing that would wrap.
std::string whole_number_problem(const std::string& text, std::uint64_t max);
// A finite number of seconds, more than 0 and at most `max`.
std::string seconds_problem(const std::string& text, double max);
// A file the run can write at the end: its folder exists and takes files, and it is not a
// folder. Nothing is left behind by the check.
std::string unwritable_file_problem(const std::filesystem::path& file);

}  // namespace vx::app
