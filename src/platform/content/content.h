#pragma once

// What the game is made of, read from files: the settings, scene and template files with their
// validation, the asset library that reads each asset once, and the scene loader. It needs the
// scene and the core's reflection; the readers of each asset kind come from the layers that own
// the kinds (render, audio).

#include "platform/content/asset_library.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
