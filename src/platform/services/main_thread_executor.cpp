/*
 * Moves work onto the main thread: posting appends under a lock and raises a flag, and running
 * takes the whole queue at once and works through it in posting order.
 */
#include "platform/services/main_thread_executor.h"

#include <utility>

#include "platform/core/fault.h"

namespace vx {

void MainThreadExecutor::post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
  posted_.store(true, std::memory_order_release);
}

void MainThreadExecutor::run_pending() {
  if (!posted_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that the actions run without the lock; otherwise an action that posts would
    // deadlock.
    batch.swap(queue_);
    // Cleared under the same lock as the swap, or a post in between could leave an action queued
    // with the flag down.
    posted_.store(false, std::memory_order_relaxed);
  }
  for (auto& action : batch) guarded("main-thread action", action);
}

bool MainThreadExecutor::empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

// Does not reach a batch that run_pending has already taken; those actions still run.
void MainThreadExecutor::clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  posted_.store(false, std::memory_order_relaxed);
}

}  // namespace vx
