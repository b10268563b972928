#pragma once

// Scenes and their frame: scene objects with their transforms and components, the world that
// owns them, the lifecycle that calls the components, the clock, the random source, routines,
// delayed calls and tweens, and the engine that runs a frame in order. It needs the core; the
// services that take part in the frame (input, physics, the interface...) come as modules from
// the layers above.

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
