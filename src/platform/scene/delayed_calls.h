#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace vx {

class Clock;
class Component;
struct OpDesc;

// Operations called by name after a delay of game time; a call whose component is gone is dropped.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

  void schedule(Component& target, std::string_view op_name, double seconds);
  void cancel(const Component& target, std::string_view op_name = {});
  bool pending(const Component& target, std::string_view op_name) const;
  void run_due();
  std::size_t count() const { return calls_.size(); }
  void clear() { calls_.clear(); }

 private:
  struct Call {
    Ref<Component> target;
    const Component* target_ptr;
    const OpDesc* op;
    double due;
    std::uint64_t frame;
    std::uint64_t order;
  };
  const Clock& clock_;
  std::vector<Call> calls_;
  std::vector<Call> due_;
  std::uint64_t next_order_ = 0;
};

}  // namespace vx
