/*
 * Times the JSON mesh loader at two ends of its limits: a file turned away for its size and the
 * largest mesh accepted. Each benchmark writes its own input to the temp directory before the
 * timed loop, loads it by path on each iteration and deletes it afterwards.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "alloc_counter.h"
#include "platform/core/log.h"
#include "platform/render/mesh.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps two runs at the same time from overwriting each other's files.
fs::path bench_file(const std::string& name) {
  return fs::temp_directory_path() / ("vx-limits-bench-" + std::to_string(getpid()) + "-" + name);
}

// A 200 MB mesh file taking no disk: refused by its size before it is read.
void BM_MeshRefusedBySize(benchmark::State& state) {
  const fs::path file = bench_file("huge.json");
  std::ofstream(file) << "{\"positions\": [";
  // The stream above was a temporary, so its 15 bytes are already written and closed; resizing
  // extends them with zeros to 200 << 20 = 209 715 200 bytes.
  fs::resize_file(file, 200u << 20);
  // Keeps the cost of printing log lines out of the timing.
  vx::log::set_stderr(false);
  const std::size_t before = vx::bench::allocations();
  for (auto _ : state) benchmark::DoNotOptimize(vx::load_mesh_json(file.string(), "Huge"));
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(vx::bench::allocations() - before), benchmark::Counter::kAvgIterations);
  vx::log::set_stderr(true);
  fs::remove(file);
}
BENCHMARK(BM_MeshRefusedBySize)->Unit(benchmark::kMicrosecond);

// The largest mesh the JSON limits let through: 65 536 grouped vertices, 65 535 indices.
void BM_MeshAtTheLimits(benchmark::State& state) {
  const fs::path file = bench_file("large.json");
  {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::ofstream out(file);
    out << "{\"positions\": [";
    for (int i = 0; i < 65536; ++i)
      out << (i ? "," : "") << "[" << coordinate(random) << "," << coordinate(random) << ","
          << coordinate(random) << "]";
    out << "], \"indices\": [";
    // 65 535 is 3 x 21 845, so the indices form whole triangles; the last vertex stays
    // unreferenced.
    for (int i = 0; i < 65535; ++i) out << (i ? "," : "") << i;
    out << "]}";
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
  for (auto _ : state) benchmark::DoNotOptimize(vx::load_mesh_json(file.string(), "Large"));
  fs::remove(file);
}
BENCHMARK(BM_MeshAtTheLimits)->Unit(benchmark::kMillisecond);

}  // namespace
