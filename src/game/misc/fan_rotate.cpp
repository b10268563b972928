#include "game/misc/fan_rotate.h"

#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(fan_rotate)
void fan_rotate::describe(ClassBuilder<fan_rotate>& b) { b.field(VX_MEMBER(RotationAxis)); }

// Per frame, not per second: a fan only has to look alive, and this costs one rotation.
void fan_rotate::on_frame() { transform().rotate(RotationAxis); }
