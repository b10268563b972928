#pragma once

#include <string>

#include "platform/scene/component.h"

// The way to the battery bench and back: entering remembers the scene the player came from, so
// that leaving returns there (to the first scene when the bench was the first one loaded).
class BenchTrip : public vx::Component {
  VX_CLASS(BenchTrip, vx::Component)

 public:
  std::string bench_scene = "Bench";
  static std::string came_from;

  void Enter();
  void Leave();

  static void reset_statics();
};
