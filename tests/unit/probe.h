#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/fault.h"
#include "platform/scene/engine.h"

// A component that records every callback it receives, for lifecycle and frame-order tests.
namespace vx::test {

inline std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

class Probe : public Component {
  VX_CLASS(Probe, Component)

 public:
  static inline std::string next_label = "p";  // label of the next probe made
  std::string label = next_label;
  Ref<SceneObject> target;
  Ref<Probe> peer;
  int count = 0;
  std::vector<Ref<SceneObject>> items;
  std::function<void(Probe&)> on_update;  // runtime hook for tests
  std::function<void(Probe&)> on_awake;

  void on_create() override {
    rec("on_create");
    if (on_awake) on_awake(*this);
  }
  void on_enable() override { rec("on_enable"); }
  void on_start() override { rec("on_start"); }
  void on_frame() override {
    rec("on_frame");
    if (on_update) on_update(*this);
  }
  void on_physics_step() override {
    if (record_fixed) rec("on_physics_step");
  }
  static inline bool record_fixed = false;
  void on_late_frame() override { rec("on_late_frame"); }
  void on_disable() override { rec("on_disable"); }
  void on_destroy() override { rec("on_destroy"); }
  void Ping() { rec("Ping"); }
  void Add(int n) { count += n; }

  void rec(const char* what) { events().push_back(label + "." + what); }
};

// Counts only, for frames with many objects.
class Counter : public Component {
  VX_CLASS(Counter, Component)

 public:
  int updates = 0;
  void on_frame() override { ++updates; }
};

}  // namespace vx::test
