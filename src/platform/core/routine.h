#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/coroutine.h"

namespace vx {

enum class WaitKind : std::uint8_t {
  None,
  GameSeconds,
  RealSeconds,
  NextFrame,
  EndOfFrame,
  Routine
};

// A routine hosted by a component, started by the scheduler (see RoutineScheduler). Calling a
// routine function returns it unstarted; starting it runs it at once up to its first wait.
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wait_value = 0;          // seconds for the timed waits
    std::uint64_t wait_target = 0;  // routine id for WaitKind::Routine
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double value = 0;
  std::uint64_t target = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().wait_value = value;
    h.promise().wait_target = target;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await seconds(0.5f): game time, scaled by the time scale.
inline detail::WaitAwaiter seconds(double s) { return {WaitKind::GameSeconds, s}; }
// co_await real_seconds(1): real time, whatever the time scale.
inline detail::WaitAwaiter real_seconds(double s) { return {WaitKind::RealSeconds, s}; }
inline detail::WaitAwaiter next_frame() { return {WaitKind::NextFrame}; }
inline detail::WaitAwaiter end_of_frame() { return {WaitKind::EndOfFrame}; }

// Identifies a started routine; awaiting it waits until that routine has ended.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
  detail::WaitAwaiter operator co_await() const { return {WaitKind::Routine, 0, value}; }
};

}  // namespace vx
