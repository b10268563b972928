/*
 * Hands out memory for components by cutting it from 64 KiB blocks, with one list of freed places
 * per size in steps of 16 bytes. A request first reuses a freed place of its size and otherwise
 * takes the next bytes of the newest block. One mutex guards lists and blocks, and the blocks are
 * kept for good.
 */
#include "platform/scene/component_arena.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace vx::component_arena {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kArena = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kArena = true;
#else
constexpr bool kArena = true;
#endif
#else
constexpr bool kArena = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kBlockSize = 64 * 1024;

struct FreePlace {
  FreePlace* next;
};

struct Arena {
  std::mutex mutex;
  std::array<FreePlace*, kLargest / kGrain + 1> free{};
  std::vector<std::unique_ptr<std::byte[]>> blocks;
  std::byte* next = nullptr;
  std::size_t left = 0;
};

// Never destroyed: a component outliving the statics still has somewhere to go back to.
Arena& arena() {
  static Arena* a = new Arena;
  return *a;
}

std::size_t rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* take(std::size_t size) {
  // A size of 40 becomes 48 and uses list 3. give_back must get the same size, or the place would
  // land in another list.
  const std::size_t n = rounded(size == 0 ? 1 : size);
  if (!kArena || n > kLargest) return ::operator new(size);
  Arena& a = arena();
  std::lock_guard lock(a.mutex);
  if (FreePlace*& head = a.free[n / kGrain]; head) {
    FreePlace* p = head;
    head = p->next;
    return p;
  }
  // What is left of the old block is not used again.
  if (a.left < n) {
    a.blocks.push_back(std::make_unique<std::byte[]>(kBlockSize));
    a.next = a.blocks.back().get();
    a.left = kBlockSize;
  }
  void* p = a.next;
  a.next += n;
  a.left -= n;
  return p;
}

void give_back(void* p, std::size_t size) noexcept {
  if (!p) return;
  const std::size_t n = rounded(size == 0 ? 1 : size);
  if (!kArena || n > kLargest) {
    ::operator delete(p);
    return;
  }
  Arena& a = arena();
  std::lock_guard lock(a.mutex);
  FreePlace*& head = a.free[n / kGrain];
  // The link is written into the freed place itself; the smallest place, 16 bytes, has room for
  // it.
  head = new (p) FreePlace{head};
}

}  // namespace vx::component_arena
