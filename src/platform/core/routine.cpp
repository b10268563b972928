#include "platform/core/routine.h"

#include <array>
#include <new>
#include <vector>

namespace vx::routine_frames {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KB are kept
constexpr std::size_t kKeptPerClass = 64;

// The sanitizers follow each frame on its own: a kept frame would hide a use after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeep = true;
#else
constexpr bool kKeep = true;
#endif
#else
constexpr bool kKeep = true;
#endif

// Per thread, so that no lock is taken; every frame is its own block, so a frame ended on another
// thread than the one that made it is simply kept by that other thread.
struct Kept {
  std::array<std::vector<void*>, kClasses> free;
  ~Kept() {
    for (auto& list : free)
      for (void* frame : list) ::operator delete(frame);
  }
};

Kept& kept() {
  thread_local Kept k;
  return k;
}

std::size_t class_of(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* take(std::size_t size) {
  const std::size_t c = class_of(size);
  if (!kKeep || c >= kClasses) return ::operator new(size);
  std::vector<void*>& list = kept().free[c];
  if (list.empty()) return ::operator new(c* kGrain);
  void* frame = list.back();
  list.pop_back();
  return frame;
}

void give_back(void* frame, std::size_t size) noexcept {
  const std::size_t c = class_of(size);
  if (!kKeep || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  std::vector<void*>& list = kept().free[c];
  if (list.size() >= kKeptPerClass) {
    ::operator delete(frame);
    return;
  }
  if (list.capacity() == 0) {
    try {
      list.reserve(kKeptPerClass);
    } catch (...) {
      ::operator delete(frame);
      return;
    }
  }
  list.push_back(frame);
}

}  // namespace vx::routine_frames
