#pragma once

namespace vx {

// The points of a frame at which services (input, physics, tweens, cameras, rendering, scene
// loading) do their work, in the order the frame runs them.
enum class Phase {
  Input,       // input events of this frame
  FixedStep,   // after each on_physics_step: trigger contacts
  Pointer,     // pointer events on colliders
  Tweens,      // after routines and delayed calls
  Camera,      // after on_late_frame: the main camera follows its virtual cameras
  Render,      // draw, present
  EndOfFrame,  // after end-of-frame routines and destroys: a requested scene load
};

// A service of the engine that takes part in the frame.
class Module {
 public:
  virtual ~Module() = default;
  virtual void on_phase(Phase phase) = 0;
};

}  // namespace vx
