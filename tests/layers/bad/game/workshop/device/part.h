#pragma once
// The device reaching up to the feedback on top of it: refused.
#include "game/workshop/feedback/glow.h"
// The hubs serve every workshop folder.
#include "game/workshop/level/level_scene_controller.h"
