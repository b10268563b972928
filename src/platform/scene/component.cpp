/*
 * Connects a component to the engine it lives in. Routines, delayed calls and enabling go from the
 * owning object to its world, and from there to the service that does the work. The component must
 * therefore belong to an object before these are used.
 */
#include "platform/scene/component.h"

#include "platform/scene/component_arena.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace vx {

const ClassInfo& Component::class_desc() {
  static const ClassInfo info = [] {
    ClassInfo c;
    c.name = "Component";
    c.record.kind = TypeKind::Record;
    c.record.name = "Component";
    return c;
  }();
  return info;
}

void Component::describe(ClassBuilder<Component>&) {}

Component::~Component() = default;

void* Component::operator new(std::size_t size) { return component_arena::take(size); }
// As the destructor is virtual, delete passes the size of the whole derived object, and the arena
// needs that size to find the right free list.
void Component::operator delete(void* p, std::size_t size) noexcept {
  component_arena::give_back(p, size);
}

const std::string& Component::name() const { return owner_->name(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->world().lifecycle().component_enabled_changed(*this);
}

Engine& Component::engine() const { return owner_->world().engine(); }

RoutineId Component::start_routine(Routine routine) {
  return engine().routines().start(*this, std::move(routine));
}

void Component::stop_routine(RoutineId id) { engine().routines().stop(id); }

void Component::stop_all_routines() {
  // Without an owner there is no engine to reach, so there is nothing to stop.
  if (owner_) engine().routines().stop_all(*this);
}

void Component::call_later(std::string_view op_name, float seconds) {
  engine().delayed_calls().schedule(*this, op_name, seconds);
}

void Component::cancel_call_later(std::string_view op_name) {
  engine().delayed_calls().cancel(*this, op_name);
}

bool Component::call_pending(std::string_view op_name) const {
  return engine().delayed_calls().pending(*this, op_name);
}

}  // namespace vx
