#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace vx {

class Component;
class SceneObject;

// Delivers the engine callbacks: waking (on_create, on_enable), on_start before the first on_frame,
// the per-frame updates, and on_disable / on_destroy. Every callback runs under a fault guard.
class Lifecycle {
 public:
  // The object's hierarchy activity changed; wakes or sends on_disable to the subtree as needed.
  void refresh_activity(SceneObject& root);
  // A component was added to an object (outside a load batch) or enabled/disabled.
  void component_added(Component& c);
  void component_enabled_changed(Component& c);
  // on_disable (if enabled) then on_destroy (if awake), for one component.
  void tear_down(Component& c);
  void forget(Component& c);  // removes it from the update lists

  // Sets the object's hierarchy activity and sends the callbacks that follow from it.
  void set_activity(SceneObject& o, bool active);

  void run_starts();
  void run_on_frame();
  void run_on_physics_step();
  void run_on_late_frame();

  // While held (a load batch is open), nothing wakes; the batch refreshes its objects at the end.
  void hold() { ++hold_; }
  void release() { --hold_; }
  bool held() const { return hold_ > 0; }
  void clear();

 private:
  void wake(Component& c);
  void enable(Component& c);
  void disable(Component& c);
  template <class Call>
  void run_list(std::vector<Component*>& list, const char* what, Call call);
  void compact(std::vector<Component*>& list);

  std::vector<Component*> updaters_, fixed_updaters_, late_updaters_;
  std::vector<Ref<Component>> pending_starts_;
  std::vector<Ref<Component>> starting_;
  bool lists_dirty_ = false;
  int hold_ = 0;
};

}  // namespace vx
