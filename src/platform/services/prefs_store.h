#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct PrefChange {
  enum class Kind { WriteInt, WriteFloat, Delete };
  Kind kind;
  std::string key;
  int int_value = 0;
  float float_value = 0;
};

// Persistent ints and floats under case-sensitive keys, in one SQLite file.
// Each set or delete is committed before it returns, so a killed process keeps it; save() also
// makes it survive a power cut. A change the file does not take (read-only, full disk, locked)
// is kept in memory, read back as if stored, and written with the next change, save() or
// retry() that finds the file writable again. Failures are logged through vx::log, never thrown.
class PrefsStore {
 public:
  struct Options {
    // How long a file locked by another process is waited for before the session goes on
    // without it.
    std::chrono::milliseconds lock_wait{10000};
  };

  // The file is checked before anything is written to it: a damaged file, or a database of
  // another program, is moved aside ("<name>.corrupt-YYYYMMDD-HHMMSS[-N]", companions with it)
  // and a new one started.
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& file);
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& file,
                                          const Options& options);
  // A store with no file: it keeps the session's changes in memory and says once that
  // progress cannot be saved, for `reason` (in the player's words).
  static std::unique_ptr<PrefsStore> without_file(const std::string& reason);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A key holds an int or a float; reading it as the other kind gives the fallback.
  bool has_key(std::string_view key) const;
  // Every key held, in byte order (what a recorded session starts from).
  std::vector<std::string> keys() const;
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  // Adds `delta` to the int the key holds (`fallback` when it holds none), stopping at the limits
  // of an int, as one change inside the file: what another copy wrote meanwhile is kept, and
  // while the file cannot be written the add waits as an add, not as the sum it gave. Returns
  // the value as the store now reads it.
  int add_int(std::string_view key, int delta, int fallback = 0);
  void delete_key(std::string_view key);
  void save();
  void delete_all();

  // Empty while every change has reached the file; otherwise, in the player's words, why the
  // last attempt to write failed.
  const std::string& unsaved_reason() const;
  // False while nothing of the file could be read: reads give the session's own changes on
  // top of the fallbacks, not the stored progress.
  bool values_known() const;
  // Changes that wait for the file.
  std::size_t pending_changes() const;
  // Writes what waits, if the file takes it now; true when nothing waits any more.
  bool retry();
  // "PROGRESS CANNOT BE SAVED: <reason>" the first time a change could not be written, for the
  // window to show once; empty on every other call.
  std::string take_notice();

  // Told of every set, and of every delete that removed a key, once the store holds it (in the
  // file or waiting for it); delete_all tells nothing. The listener must not replace itself
  // while it runs.
  void set_listener(std::function<void(const PrefChange&)> listener);
  const std::filesystem::path& path() const;

 private:
  struct State;
  explicit PrefsStore(std::filesystem::path file);
  void notify(PrefChange change);

  std::filesystem::path path_;
  std::unique_ptr<State> state_;
  std::function<void(const PrefChange&)> listener_;
};

}  // namespace vx
