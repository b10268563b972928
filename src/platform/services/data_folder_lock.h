#pragma once

#include <filesystem>
#include <string>

namespace vx {

// One copy of the game per data folder: a second copy on the same progress would show a balance
// the first one changes under it. The lock is the kernel's (flock on "voltaryx.lock" in the
// folder), so a killed copy leaves none behind.
class DataFolderLock {
 public:
  enum class State {
    Held,        // this copy has the folder
    InUse,       // another copy of the game has it
    Unavailable  // no lock can be taken (a read-only folder...); the store says what it can
  };
  static DataFolderLock take(const std::filesystem::path& folder);
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // What the player is told when the folder is in use, across the window.
  static constexpr const char* kInUseNotice =
      "THE GAME IS ALREADY RUNNING WITH THIS SAVE: CLOSE THE OTHER COPY FIRST";
  // The log's line: the notice and the folder.
  static std::string in_use_message(const std::filesystem::path& folder);

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace vx
