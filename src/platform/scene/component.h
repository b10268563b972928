#pragma once

#include <string>
#include <string_view>

#include "platform/core/class_info.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace vx {

class GameObject;
class Transform;
class Collider;

// A behaviour attached to a scene object. The engine calls the callbacks below as game engines
// do (see docs/architecture.md for the exact order); a class overrides those it needs.
class Component : public Object {
 public:
  static const char* type_name() { return "Component"; }
  static const ClassInfo& static_class();
  static void describe(ClassBuilder<Component>& b);
  virtual const ClassInfo& class_info() const { return static_class(); }

  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Pointer pressed on this object's collider, and released after such a press (wherever the
  // pointer is by then).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in hierarchy, and awake: what receives callbacks.
  bool is_active_and_enabled() const { return enable_called_; }
  bool is_destroying() const { return destroying_; }

  template <class T>
  T* get_component() const;

  // Starts a routine hosted by this component: it runs at once up to its first wait and ends
  // when this component is destroyed or its object deactivated.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();

  // Calls the described operation op_name after `seconds` of game time.
  void invoke(std::string_view op_name, float seconds);
  void cancel_invoke(std::string_view op_name = {});
  bool is_invoking(std::string_view op_name) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class World;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool start_pending_ = false;
  bool destroying_ = false;
};

}  // namespace vx
