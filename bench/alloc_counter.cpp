#include "alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> count{0};
}

namespace vx::bench {
std::size_t allocations() { return count.load(std::memory_order_relaxed); }
}  // namespace vx::bench

// GCC sees the replaced new paired with free once inlined and warns; the pair is ours and matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
