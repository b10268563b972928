#pragma once

// The ground every other layer stands on: objects and the handles that read as null once their
// target is gone, the reflection that describes each class once (fields, operations, records,
// enumerations) and its registry, values, faults and their guard, the log, geometry and the
// bounding-volume tree. It needs nothing but the standard library, glm and spdlog; it knows
// nothing of scenes, frames or devices.

#include "platform/core/class_info.h"
#include "platform/core/enum_names.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
