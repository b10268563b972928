#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "platform/core/class_info.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace vx {

class SceneObject;
class Transform;
class Collider;
class Engine;

// A behaviour attached to a scene object. The engine calls the callbacks below as game engines
// do (see docs/architecture.md for the exact order); a class overrides those it needs.
class Component : public Object {
 public:
  static const char* type_name() { return "Component"; }
  static const ClassInfo& class_desc();
  static void describe(ClassBuilder<Component>& b);
  virtual const ClassInfo& class_info() const { return class_desc(); }

  ~Component() override;

  // Components of one object are made next to each other (see component_arena.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
  }
  static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(p, align);
  }

  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  virtual void on_frame() {}
  virtual void on_physics_step() {}
  virtual void on_late_frame() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  // Pointer pressed on this object's collider, and released after such a press (wherever the
  // pointer is by then).
  virtual void on_pointer_down() {}
  virtual void on_pointer_up() {}
  virtual void on_contact(Collider& /*other*/) {}

  SceneObject& object() const { return *owner_; }
  Engine& engine() const;  // the engine of the world the object lives in
  Transform& transform() const { return *transform_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in the tree, and awake: what receives callbacks.
  bool is_live() const { return enable_called_; }
  bool is_destroying() const { return destroying_; }

  template <class T>
  T* component() const;

  // Starts a routine hosted by this component: it runs at once up to its first wait and ends
  // when this component is destroyed or its object deactivated.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();

  // Calls the described operation op_name after `seconds` of game time.
  void call_later(std::string_view op_name, float seconds);
  void cancel_call_later(std::string_view op_name = {});
  bool call_pending(std::string_view op_name) const;

 private:
  friend class SceneObject;
  friend class Lifecycle;
  friend class World;

  SceneObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, kept here so that reaching it is one load
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool start_pending_ = false;
  bool destroying_ = false;
};

}  // namespace vx
