#pragma once

#include "game/part_holder/damage_part.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

// A part that the holder has stepped back over while putting the pack together is in place
// again, so it looks it: a screw driven back in, the cover shut. The tool's own routine leaves
// every part it has worked on see-through, which on the way back would hide the pack's state.
class FittedLook : public vx::Component {
  VX_CLASS(FittedLook, vx::Component)

 public:
  vx::Ref<Damage_part> holder;

  // After the routines of the frame, so that a part fitted this frame never shows see-through.
  void on_late_frame() override;
};
