/*
 * Scales a canvas by the current screen size and tells root canvases from nested ones.
 */
#include "platform/canvas.h"

#include "platform/game_object.h"
#include "platform/screen.h"

namespace vx {

VX_DEFINE_CLASS(Canvas)
void Canvas::describe(ClassBuilder<Canvas>& b) { b.field("sortingOrder", &Canvas::sortingOrder); }

float Canvas::scale_factor() const { return scale_for(Screen::size()); }

bool Canvas::is_root() const {
  // Starts at the parent, so the canvas does not find itself.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->game_object().get_component<Canvas>()) return false;
  return true;
}

}  // namespace vx
