#pragma once

#include <string>

namespace vx {

// The current local date and time as text, in a strftime pattern ("%d-%m-%Y_%H:%M:%S").
std::string local_time_text(const char* pattern);

}  // namespace vx
