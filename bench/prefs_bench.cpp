/*
 * Times the preference store on a real file: writing an int, reading one back, and opening a store
 * that already holds twenty keys. Each benchmark declares its BenchFolder before opening a store
 * in it, so the store is destroyed before the folder is removed.
 */
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/services/prefs_store.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
 public:
  BenchFolder()
      : path_(fs::temp_directory_path() / ("vx-prefs-bench-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error, which would end
    // the program if it left a destructor.
    fs::remove_all(path_, ignored);
  }
  fs::path file() const { return path_ / "prefs.db"; }

 private:
  fs::path path_;
};

void BM_PrefsWriteInt(benchmark::State& state) {
  BenchFolder folder;
  auto store = vx::PrefsStore::open(folder.file());
  int value = 0;
  // The value changes each time, so no write repeats what is already stored.
  for (auto _ : state) store->set_int("Level", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsWriteInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsReadInt(benchmark::State& state) {
  BenchFolder folder;
  auto store = vx::PrefsStore::open(folder.file());
  store->set_int("Level", 7);
  for (auto _ : state) benchmark::DoNotOptimize(store->get_int("Level"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsReadInt)->Unit(benchmark::kMicrosecond);

// A store in good order: judged as found, then opened for writing.
void BM_PrefsOpen(benchmark::State& state) {
  BenchFolder folder;
  {
    // The block destroys this store before the timed opens begin.
    auto store = vx::PrefsStore::open(folder.file());
    for (int i = 0; i < 20; ++i) store->set_int("key" + std::to_string(i), i);
  }
  // The opened store is a temporary, so each iteration also includes destroying it.
  for (auto _ : state) benchmark::DoNotOptimize(vx::PrefsStore::open(folder.file()));
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
