#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/run_static.h"

// The way to the battery bench and back: entering remembers the scene the player came from, so
// that leaving returns there (to the first scene when the bench was the first one loaded).
class BenchTrip : public vx::Component {
  VX_CLASS(BenchTrip, vx::Component)

 public:
  std::string bench_scene = "Bench";
  static vx::RunStatic<std::string> came_from;

  void Enter();
  void Leave();
};
