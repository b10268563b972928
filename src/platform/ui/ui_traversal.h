#pragma once

#include <functional>

#include "platform/ui/ui_rect.h"

namespace vx {

class World;

// Visits every interface element that is shown, in drawing order: root canvases by ascending
// draw_order (scene order among equals), each tree depth first with a parent before its
// children and children in sibling order. Objects inactive in the tree, objects without a
// UiRect and objects under a disabled canvas are skipped with their subtrees. fn must not
// change the hierarchy.
void for_each_ui_element(const World& world,
                         const std::function<void(UiRect&, const UiFrame&)>& fn);

}  // namespace vx
