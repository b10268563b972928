#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
// makes it survive a power cut. Failures are logged through vx::log, never thrown.
class PrefsStore {
 public:
  // A damaged file is moved aside ("<name>.corrupt-YYYYMMDD-HHMMSS[-N]") and a new one started;
  // if no file can be used at all, the store lives in memory for this session.
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A key holds an int or a float; reading it as the other kind gives the fallback.
  bool has_key(std::string_view key) const;
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void delete_key(std::string_view key);
  void save();
  void delete_all();

  // Told of every set, and of every delete that removed a key, once it is stored; delete_all
  // tells nothing. The listener must not replace itself while it runs.
  void set_listener(std::function<void(const PrefChange&)> listener);
  const std::filesystem::path& path() const;

 private:
  struct Connection;
  explicit PrefsStore(std::filesystem::path file);
  void notify(PrefChange change);

  std::filesystem::path path_;
  std::unique_ptr<Connection> connection_;
  std::function<void(const PrefChange&)> listener_;
};

}  // namespace vx
