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

inline constexpr int kPhaseCount = 7;
// A set of phases, a bit each.
using Phases = unsigned;
constexpr Phases phase_bit(Phase p) { return 1u << static_cast<unsigned>(p); }
inline constexpr Phases kEveryPhase = (1u << kPhaseCount) - 1;

// A service of the engine that takes part in the frame.
class Module {
 public:
  virtual ~Module() = default;
  virtual void on_phase(Phase phase) = 0;
  // The phases the module acts at, asked once when it is added: the engine calls on_phase at no
  // other, so that each phase of each frame costs only the modules that act then.
  virtual Phases phases() const { return kEveryPhase; }
};

}  // namespace vx
