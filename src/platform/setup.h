#pragma once

#include <filesystem>

#include "platform/content/content_error.h"

namespace vx {

class Engine;

// Registers every engine component class with the class registry (idempotent).
void register_engine_classes();

// Reads the settings under the content root, then installs every engine service into the engine:
// input and physics, the interface, the outside services, the scene loader. Returns the problems
// found in the settings (the engine is still usable with default settings).
ContentErrors install_engine_services(Engine& engine, bool headless);

}  // namespace vx
