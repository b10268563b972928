#pragma once

namespace vx::game {

// Static registration is avoided on purpose: a static library drops unreferenced objects.
void register_components();

}  // namespace vx::game
