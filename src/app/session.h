#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/engine.h"
#include "platform/prefs_store.h"

namespace vx::app {

struct SessionOptions {
  std::filesystem::path data_dir;  // empty: the platform's persistent data folder
  std::uint64_t seed = 0;
};

// One run of the game: the engine with its services, the preferences store and the log file in
// the data folder, and the game's classes registered.
class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }
  // Makes the first scene of the build list and runs nothing yet.
  void boot();

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Engine> engine_;
};

std::filesystem::path default_data_dir();

}  // namespace vx::app
