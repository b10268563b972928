#pragma once

namespace vx::game {

// Static registration is avoided on purpose: a static library drops unreferenced objects.
void register_components();

// Puts every static member of the game's classes back to its program-start value, as a new
// process would have them.
void reset_statics();

}  // namespace vx::game
