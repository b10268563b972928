#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/core/fault.h"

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
  Ref<GameObject> target;
  Ref<Probe> peer;
  int count = 0;
  std::vector<Ref<GameObject>> items;
  std::function<void(Probe&)> on_update;  // runtime hook for tests
  std::function<void(Probe&)> on_awake;

  void Awake() override {
    rec("Awake");
    if (on_awake) on_awake(*this);
  }
  void OnEnable() override { rec("OnEnable"); }
  void Start() override { rec("Start"); }
  void Update() override {
    rec("Update");
    if (on_update) on_update(*this);
  }
  void FixedUpdate() override {
    if (record_fixed) rec("FixedUpdate");
  }
  static inline bool record_fixed = false;
  void LateUpdate() override { rec("LateUpdate"); }
  void OnDisable() override { rec("OnDisable"); }
  void OnDestroy() override { rec("OnDestroy"); }
  void Ping() { rec("Ping"); }
  void Add(int n) { count += n; }

  void rec(const char* what) { events().push_back(label + "." + what); }
};

// Counts only, for frames with many objects.
class Counter : public Component {
  VX_CLASS(Counter, Component)

 public:
  int updates = 0;
  void Update() override { ++updates; }
};

}  // namespace vx::test
