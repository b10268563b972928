#pragma once

#include <functional>
#include <vector>

#include "platform/input/pointer_event.h"
#include "platform/ui/ui_binding.h"

namespace vx {

enum class DragPhase { Begin, Drag, End };

// Receives the drags that start on it (or on an element inside it): begin once the pointer has
// moved past the drag threshold, drag on every move, end on release. The operations bound take no
// argument; they read the pointer from current_event().
class DragArea : public Component {
  VX_CLASS(DragArea, Component)

 public:
  std::vector<Binding> on_drag_start;
  std::vector<Binding> on_drag;
  std::vector<Binding> on_drag_end;

  // The event being delivered (or the last one delivered) in the engine's run.
  static const PointerEvent& current_event(Engine& engine);

  void add_listener(DragPhase phase, std::function<void(const PointerEvent&)> listener) {
    listeners_.push_back({phase, std::move(listener)});
  }
  void remove_all_listeners() { listeners_.clear(); }

  void deliver(DragPhase phase, const PointerEvent& event);

 private:
  struct Listener {
    DragPhase phase;
    std::function<void(const PointerEvent&)> fn;
  };
  std::vector<Listener> listeners_;
};

}  // namespace vx
