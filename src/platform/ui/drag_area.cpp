#include "platform/ui/drag_area.h"

#include "platform/core/fault.h"

namespace vx {
namespace {
PointerEventData& current() {
  static PointerEventData e;
  return e;
}
}  // namespace

VX_DEFINE_CLASS(DragArea)
void DragArea::describe(ClassBuilder<DragArea>& b) {
  b.field("onBeginDrag", &DragArea::onBeginDrag)
      .field("onDrag", &DragArea::onDrag)
      .field("onEndDrag", &DragArea::onEndDrag);
}

const PointerEventData& DragArea::current_event() { return current(); }

void DragArea::deliver(DragPhase phase, const PointerEventData& event) {
  current() = event;
  const char* what = phase == DragPhase::Begin  ? "begin drag "
                     : phase == DragPhase::Drag ? "drag "
                                                : "end drag ";
  const std::vector<Binding>& list = phase == DragPhase::Begin  ? onBeginDrag
                                     : phase == DragPhase::Drag ? onDrag
                                                                : onEndDrag;
  invoke_bindings(list, what + name());
  const auto listeners = listeners_;
  for (const auto& l : listeners)
    if (l.phase == phase) guarded([&] { return what + name(); }, [&] { l.fn(event); });
}

}  // namespace vx
