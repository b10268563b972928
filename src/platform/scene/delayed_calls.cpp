/*
 * Queues operations by name and runs them once their game time has come. Scheduling resolves the
 * name at once, and run_due moves the due calls into a second list, sorts them and runs them.
 */
#include "platform/scene/delayed_calls.h"

#include <algorithm>

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/guarded_call.h"

namespace vx {

void DelayedCalls::schedule(Component& target, std::string_view op_name, double seconds) {
  const OpDesc* op = target.class_info().find_op(op_name);
  if (!op) {
    log::error("delayed call: " + target.class_info().name + " has no operation " +
               std::string(op_name));
    return;
  }
  calls_.push_back({Ref<Component>(&target), &target, op, clock_.time() + seconds, clock_.frame(),
                    next_order_++});
}

void DelayedCalls::cancel(const Component& target, std::string_view op_name) {
  std::erase_if(calls_, [&](const Call& c) {
    return c.target_ptr == &target && (op_name.empty() || c.op->name == op_name);
  });
}

bool DelayedCalls::pending(const Component& target, std::string_view op_name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.target_ptr == &target && c.target && (op_name.empty() || c.op->name == op_name);
  });
}

void DelayedCalls::run_due() {
  // The small tolerance keeps rounding in the summed time from delaying a call by a frame.
  const double now = clock_.time() + 1e-6;
  due_.clear();
  std::erase_if(calls_, [&](const Call& c) {
    if (!c.target) return true;
    // A call waits for a later frame than the one that scheduled it, even with a delay of 0.
    if (c.frame >= clock_.frame() || c.due > now) return false;
    due_.push_back(c);
    return true;
  });
  std::sort(due_.begin(), due_.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Operations may schedule or cancel calls, so the loop runs over due_ and not calls_. An earlier
  // operation may also have destroyed a later target, hence the second check.
  for (const Call& c : due_) {
    Component* target = c.target.get();
    if (!target) continue;
    run_operation(*target, *c.op, {});
  }
}

}  // namespace vx
