/*
 * Delivers one drag event to the authored bindings of its phase, then to the code listeners
 * registered for the same phase.
 */
#include "platform/ui/drag_area.h"

#include "platform/core/fault.h"
#include "platform/scene/engine.h"

namespace vx {
namespace {
// The run's drag event being delivered.
struct DeliveredDrag {
  PointerEvent event;
};
}  // namespace

VX_DEFINE_CLASS(DragArea)
void DragArea::describe(ClassBuilder<DragArea>& b) {
  b.unique();
  b.field(VX_MEMBER(on_drag_start)).field(VX_MEMBER(on_drag)).field(VX_MEMBER(on_drag_end));
}

const PointerEvent& DragArea::current_event(Engine& engine) {
  return engine.state<DeliveredDrag>().event;
}

void DragArea::deliver(DragPhase phase, const PointerEvent& event) {
  // Stored before anything fires, or a binding that asks for current_event would read the previous
  // event.
  engine().state<DeliveredDrag>().event = event;
  const char* what = phase == DragPhase::Begin  ? "begin drag "
                     : phase == DragPhase::Drag ? "drag "
                                                : "end drag ";
  const std::vector<Binding>& list = phase == DragPhase::Begin  ? on_drag_start
                                     : phase == DragPhase::Drag ? on_drag
                                                                : on_drag_end;
  fire_bindings(list, what + name());
  // Looping over a copy lets a listener add or clear listeners; those cleared meanwhile still get
  // this event, and new ones start with the next.
  const auto listeners = listeners_;
  for (const auto& l : listeners)
    if (l.phase == phase) guarded([&] { return what + name(); }, [&] { l.fn(event); });
}

}  // namespace vx
