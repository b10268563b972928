#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace vx {

// Actions queued from any thread, run on the main thread by whoever owns the queue (the ad
// service runs its queue at the next frame's Phase::Input). An action queued while the queue
// runs waits for the next run, so a run always ends.
class MainThreadExecutor {
 public:
  void post(std::function<void()> action);
  // Each action runs under a fault guard: one failing action does not stop the others.
  void run_pending();
  bool empty() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  // Set with the queue under the lock; read without it, so that a frame with nothing posted
  // takes no lock.
  std::atomic<bool> posted_{false};
  std::vector<std::function<void()>> queue_;
};

}  // namespace vx
