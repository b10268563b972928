#pragma once

// The web build's C++ library (libc++ 13) has coroutines only under <experimental/coroutine>;
// engine code names them through vx::coro so both libraries compile the same source.
#if __has_include(<coroutine>)
#include <coroutine>
namespace vx::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace vx::coro
#else
#include <experimental/coroutine>
namespace vx::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vx::coro
#endif
