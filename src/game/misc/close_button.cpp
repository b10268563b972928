/*
 * Deactivates the target object when asked; target must be set by then.
 */
#include "game/misc/close_button.h"

using namespace vx;

VX_DEFINE_CLASS(CloseButton)
void CloseButton::describe(ClassBuilder<CloseButton>& b) {
  b.field(VX_MEMBER(target)).op(VX_MEMBER(Close));
}

void CloseButton::Close() { target->set_active(false); }
