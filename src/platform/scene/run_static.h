#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/scene/engine.h"

namespace vx {

// A static member of a game class whose value belongs to the run: each engine keeps its own,
// made from the initial value on first use, so a new engine starts without the last one's.
// Read and written like the value itself; reached through the engine whose frame is running.
template <class T>
class RunStatic {
 public:
  using held_type = T;

  RunStatic() : RunStatic(T()) {}
  explicit RunStatic(T initial) : initial_(std::move(initial)), slot_(next_run_state_slot()) {}
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  T& value() const { return in(Engine::current()); }
  T& in(Engine& engine) const { return engine.state_in<T>(slot_, initial_); }

  operator T&() const { return value(); }
  template <class U>
  RunStatic& operator=(U&& v) {
    value() = std::forward<U>(v);
    return *this;
  }
  template <class U>
  RunStatic& operator+=(const U& v) {
    value() += v;
    return *this;
  }
  template <class U>
  RunStatic& operator-=(const U& v) {
    value() -= v;
    return *this;
  }
  T& operator++() { return ++value(); }
  T& operator--() { return --value(); }

  // What a handle or a callable held this way offers.
  explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(value()); }
  T& operator->() const requires std::is_class_v<T> { return value(); }
  decltype(auto) operator*() const requires std::is_class_v<T> { return *value(); }
  auto get() const requires requires(T& t) { t.get(); }
  { return value().get(); }
  template <class... A>
  decltype(auto) operator()(A&&... args) const requires std::is_invocable_v<T&, A...> {
    return value()(std::forward<A>(args)...);
  }

 private:
  T initial_;
  std::size_t slot_;
};

}  // namespace vx
