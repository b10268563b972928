#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/content/content_error.h"
#include "platform/scene/engine.h"
#include "platform/services/data_folder_lock.h"
#include "platform/services/prefs_store.h"

namespace vx::app {

struct SessionOptions {
  std::filesystem::path data_dir;  // empty: the platform's persistent data folder
  std::uint64_t seed = 0;
  bool headless = true;
};

// One run of the game: the preferences store and the log file in the data folder, the engine with
// every service, the game's classes registered, the content checked.
class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Another copy of the game runs on this data folder: nothing was opened but the log, and the
  // session must not go on (there is no engine).
  bool in_use() const { return lock_.state() == DataFolderLock::State::InUse; }
  Engine& engine() { return *engine_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }
  // Problems with the content: the game must not start when there are any.
  const ContentErrors& content_errors() const { return errors_; }
  // Loads the first scene of the build list; false when it cannot.
  bool boot();

 private:
  std::filesystem::path data_dir_;
  DataFolderLock lock_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Engine> engine_;
  ContentErrors errors_;
};

}  // namespace vx::app
