#pragma once

#include "platform/content/content_error.h"
#include "platform/scene/engine.h"

namespace vx::app {

// Registers the game's and the engine's classes and installs every engine service. Content
// problems found on the way (settings, scenes, templates) are returned: the game must not start
// with any.
ContentErrors install_game(Engine& engine, bool headless);

}  // namespace vx::app
