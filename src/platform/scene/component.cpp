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
void Component::operator delete(void* p, std::size_t size) noexcept {
  component_arena::give_back(p, size);
}

const std::string& Component::name() const { return owner_->name(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->world().lifecycle().component_enabled_changed(*this);
}

RoutineId Component::start_routine(Routine routine) {
  return Engine::current().routines().start(*this, std::move(routine));
}

void Component::stop_routine(RoutineId id) { Engine::current().routines().stop(id); }

void Component::stop_all_routines() {
  if (Engine* e = Engine::current_or_null()) e->routines().stop_all(*this);
}

void Component::call_later(std::string_view op_name, float seconds) {
  Engine::current().delayed_calls().schedule(*this, op_name, seconds);
}

void Component::cancel_call_later(std::string_view op_name) {
  Engine::current().delayed_calls().cancel(*this, op_name);
}

bool Component::call_pending(std::string_view op_name) const {
  return Engine::current().delayed_calls().pending(*this, op_name);
}

}  // namespace vx
