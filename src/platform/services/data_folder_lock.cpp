/*
 * Holds an exclusive, non-blocking flock on a file in the data folder for as long as one
 * descriptor stays open. Moving hands that descriptor on, and the destructor or an assignment
 * closes the one held, which drops its lock.
 */
#include "platform/services/data_folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vx {

DataFolderLock DataFolderLock::take(const std::filesystem::path& folder) {
  DataFolderLock lock;
  const std::filesystem::path file = folder / "voltaryx.lock";
  lock.fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A file that cannot be created or opened for writing may still be readable, and flock works on
  // a read-only descriptor too.
  if (lock.fd_ < 0) lock.fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock.fd_ < 0) return lock;
  if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
    lock.state_ = State::Held;
  } else if (errno == EWOULDBLOCK) {
    lock.state_ = State::InUse;
  }
  return lock;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
  }
  return *this;
}

std::string DataFolderLock::in_use_message(const std::filesystem::path& folder) {
  return std::string(kInUseNotice) + " (the data folder " + folder.string() + ")";
}

}  // namespace vx
