// Registers every game component class with the engine's class registry.
#include "game_registry.h"

namespace vx::game {

void register_components() {}

}  // namespace vx::game
