#pragma once

#include <string>
#include <vector>

#include "driver/runner_hooks.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref_type.h"
#include "platform/scene/engine.h"

// A tiny scene built in code for the runner's own tests: scene 0 "Bench" holds
//   Root (BenchGadget#0: label "root", values 1 2 3, one slot, target Arm, peer BenchGadget#1)
//     Arm (tag "Player", BenchGadget#1: label "arm")
//     Hidden (inactive)
//   Lamp (Lamp: level 0.5, the control Lamp.Toggle)
// and scene 1 "Yard" holds only the Lamp.
namespace vx::driver_test {

enum class Mode { Idle, Busy, Broken };
VX_ENUM_NAMES(Mode, {Mode::Idle, "Idle"}, {Mode::Busy, "Busy"}, {Mode::Broken, "Broken"})

struct Slot {
  int amount = 0;
  Ref<SceneObject> part;
  VX_RECORD(Slot);
};

class BenchGadget : public Component {
  VX_CLASS(BenchGadget, Component)

 public:
  int count = 0;
  float speed = 1;
  std::string label;
  bool on = false;
  glm::vec3 offset{0};
  Color tint;
  Mode mode = Mode::Idle;
  Ref<SceneObject> target;
  Ref<BenchGadget> peer;
  std::vector<int> values;
  std::vector<Slot> slots;
  int ticks = 0;
  static inline int total = 0;

  void on_frame() override {
    if (on) ++ticks;
  }
  void Bump() {
    ++count;
    ++total;
  }
  void Add(int n) { count += n; }
  void Scale(float f) { speed *= f; }
  void Rename(std::string s) { label = std::move(s); }
  void Point(Ref<SceneObject> o) { target = o; }
  void SetMode(Mode m) { mode = m; }
  void Crash();     // a fault: an index out of range
  void Store();     // count into the preferences as "Count"
  void Roll();      // count = a draw in [1, 7)
  void Say();       // logs the label
  Routine Later();  // turns `on` after one second
};

class Lamp : public Component {
  VX_CLASS(Lamp, Component)

 public:
  float level = 0.5f;
  bool lit = false;
  void Toggle() { lit = !lit; }
};

void register_bench_classes();
// Hooks that boot the bench and press Lamp.Toggle through a stand-in click path.
driver::RunnerHooks bench_hooks();

}  // namespace vx::driver_test
