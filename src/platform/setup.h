#pragma once

// The engine set up in one place: each layer registers its own classes and installs its own
// modules; this file calls them in layer order.

#include "platform/content/content_error.h"

namespace vx {

class AssetLibrary;
class Engine;

// Registers every engine component class with the class registry (idempotent).
void register_engine_classes();

// The readers of every asset kind the engine knows.
void register_engine_assets(AssetLibrary& library);

// Input, physics with pointer events on colliders, and the camera rig: what a world needs to be
// looked at and touched, without the interface or the outside services.
void install_world_services(Engine& engine);

// Reads the settings under the content root, then installs every engine service into the engine:
// the world's, the interface, the outside services, the asset readers, the scene loader and the
// retry of preferences the disk refused. Returns the problems found in the settings (the engine
// is still usable with default settings).
ContentErrors install_engine_services(Engine& engine, bool headless);

}  // namespace vx
