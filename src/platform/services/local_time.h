#pragma once

#include <string>

namespace vx {

class Engine;

// The current local date and time as text, in a strftime pattern ("%d-%m-%Y_%H:%M:%S").
// Headless runs read a fixed calendar instead, so that a run's trace does not depend on when it
// ran: noon of 1 January 2026 plus the running engine's real time.
std::string local_time_text(const char* pattern);

// On for headless runs (install_services), off for the desktop; a run's own.
void use_fixed_calendar(Engine& engine, bool fixed);

}  // namespace vx
