#pragma once

#include <cstddef>

namespace vx::component_arena {

// Components are placed one after another in large blocks, in the order they are made, so that
// the parts of one object sit side by side and a pass over many objects walks memory forward. A
// freed place is kept for the next component of its size. Large components, and every one in the
// sanitizer build (which follows each allocation on its own), come from the ordinary heap.
void* take(std::size_t size);
void give_back(void* p, std::size_t size) noexcept;

}  // namespace vx::component_arena
