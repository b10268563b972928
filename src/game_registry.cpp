// Registers every game class with the engine's class registry.
#include "game_registry.h"

#include "platform/class_info.h"
#include "state/global_values.h"

namespace vx::game {

void register_components() { ClassRegistry::add(GlobalValues::static_class()); }

void reset_statics() { GlobalValues::reset_statics(); }

}  // namespace vx::game
