#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vx {

class InputState;

// Keys that stand for something the game shows a control for (Escape: the pause button). They
// are kept with the input, not in a backend, so that a key does the same in the window, in a
// browser and headless.
class KeyActions {
 public:
  // The action runs in the input phase of the frame in which the key goes down; a second bind of
  // the key replaces the first.
  void bind(std::string key, std::function<void()> action);
  void unbind(std::string_view key);
  bool bound(std::string_view key) const { return actions_.find(key) != actions_.end(); }

  // Runs the actions of the keys pressed this frame, each under a fault guard, in key order.
  void run(const InputState& input) const;

 private:
  std::map<std::string, std::function<void()>, std::less<>> actions_;
};

}  // namespace vx
