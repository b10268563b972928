/*
 * Registers one scene reference, marked optional, and adds no behaviour.
 */
#include "game/misc/camera_follow.h"

using namespace vx;

VX_DEFINE_CLASS(cameraFollow)
void cameraFollow::describe(ClassBuilder<cameraFollow>& b) {
  b.field(VX_MEMBER(joystick), kSerialized | kOptional);
}
