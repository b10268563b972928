#include "game/part_holder/tool_rotator.h"

#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(ToolRotator)
void ToolRotator::describe(ClassBuilder<ToolRotator>& b) {
  b.field(VX_MEMBER(RotTime)).field(VX_MEMBER(RotationAxis)).field(VX_MEMBER(doRoate));
}

void ToolRotator::on_enable() { start_routine(ToolRoatate()); }

Routine ToolRotator::ToolRoatate() {
  doRoate = true;
  co_await seconds(RotTime);
  doRoate = false;
}

// The step is per frame, not per second: the spin's speed follows the frame rate.
void ToolRotator::on_frame() {
  if (doRoate) transform().rotate(RotationAxis);
}
