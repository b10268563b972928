#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations made by the benchmark process (global operator new is replaced in
// alloc_counter.cpp), so a benchmark can report allocations per iteration.
namespace vx::bench {
std::size_t allocations();
}
