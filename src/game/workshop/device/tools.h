#pragma once

#include "platform/core/enum_names.h"

// The tool a piece needs and the tool the player holds; stored as an int.
enum class Tools : int { None = 0, Screw = 1, Solder = 2 };

VX_ENUM_NAMES(Tools, {Tools::None, "None"}, {Tools::Screw, "Screw"}, {Tools::Solder, "Solder"})
