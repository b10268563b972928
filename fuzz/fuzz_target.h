#pragma once

// One fuzz target is one function of the bytes it is given. Built for libFuzzer (the fuzz
// preset) the function is the fuzzer's entry; built into the corpus replay (every other build)
// it is found by its name, so the committed corpora run under gcc and the sanitizer build too.
//
//   VX_FUZZ_TARGET(settings) { ...; return 0; }

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vx::fuzz {

using TargetFn = int (*)(const std::uint8_t* data, std::size_t size);
bool add_target(std::string_view name, TargetFn fn);

}  // namespace vx::fuzz

#ifdef VX_LIBFUZZER
#define VX_FUZZ_TARGET(name)                                                          \
  static int vx_fuzz_##name(const std::uint8_t* data, std::size_t size);              \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return vx_fuzz_##name(data, size);                                                \
  }                                                                                   \
  static int vx_fuzz_##name(const std::uint8_t* data, std::size_t size)
#else
#define VX_FUZZ_TARGET(name)                                             \
  static int vx_fuzz_##name(const std::uint8_t* data, std::size_t size); \
  [[maybe_unused]] static const bool vx_fuzz_added_##name =              \
      ::vx::fuzz::add_target(#name, &vx_fuzz_##name);                    \
  static int vx_fuzz_##name(const std::uint8_t* data, std::size_t size)
#endif
