/*
 * Helpers for the preferences tests: they catch what is logged, write and name files, make
 * repeatable junk, and find the files a store moved aside.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace vx::test {

// The log's errors and warnings while it lives, with stderr silenced.
class LogCapture {
 public:
  LogCapture() {
    log::set_stderr(false);
    id_ = log::add_sink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Error) errors.emplace_back(text);
      if (level == log::Level::Warning) warnings.emplace_back(text);
    });
  }
  ~LogCapture() {
    log::remove_sink(id_);
    log::set_stderr(true);
  }
  // The sink holds a pointer to this object, so a copy would leave two owners removing one sink.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  int id_ = 0;
};

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::filesystem::path with_suffix(std::filesystem::path path, const char* suffix) {
  path += suffix;
  return path;
}

// The same seed gives the same bytes, so a test can call garbage(1) again to compare and need not
// keep the first result.
inline std::string garbage(unsigned seed, std::size_t size = 8192) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The moved-aside main files, without their companions.
inline std::vector<std::filesystem::path> corrupt_copies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // A companion's name contains the copy's name and so "corrupt" as well; without this test one
    // moved store could count as several.
    bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.find("corrupt") != std::string::npos && !companion) found.push_back(entry.path());
  }
  return found;
}

}  // namespace vx::test
