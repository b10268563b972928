/*
 * Maps key names to single actions and calls, through guarded, those whose key the input reports.
 */
#include "platform/input/key_actions.h"

#include "platform/core/fault.h"
#include "platform/input/input.h"

namespace vx {

void KeyActions::bind(std::string key, std::function<void()> action) {
  actions_[std::move(key)] = std::move(action);
}

void KeyActions::unbind(std::string_view key) {
  // The transparent comparator finds a string_view without building a string; unknown keys change
  // nothing.
  if (auto it = actions_.find(key); it != actions_.end()) actions_.erase(it);
}

void KeyActions::run(const InputState& input) const {
  for (const auto& bound : actions_)
    if (input.key_down(bound.first))
      guarded([&] { return "the action of key " + bound.first; }, bound.second);
}

}  // namespace vx
