/*
 * Confines file operations to a data folder and a cache folder, kept as one process-wide pair. An
 * operation passes its path through checked(), which resolves symlinks and tests it against both
 * folders, and then works on the full path that comes back. Writing goes to a temporary file
 * beside the target, which is then renamed over it. The pair carries no lock, so switching folders
 * needs other threads to be out of these calls.
 */
#include "platform/services/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/services/trace.h"

namespace vx {
namespace fs = std::filesystem;
namespace {

struct Folders {
  fs::path data;
  fs::path cache;
};

// HOME, else the account's home in the user database; empty when neither names a folder. Never
// the temporary folder: it is shared, and many systems clear it at boot.
fs::path home_folder() {
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // An account missing from the database gives 0 with a null result, so both are tested. The
  // strings of the entry lie in the buffer; the returned path copies pw_dir before the buffer
  // goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && fs::path(found->pw_dir).is_absolute())
    return found->pw_dir;
  return {};
}

fs::path xdg_folder(const char* variable, const char* fallback_under_home) {
  const char* value = std::getenv(variable);
  // The XDG rules ignore relative values.
  if (value && *value && fs::path(value).is_absolute()) return fs::path(value) / "voltaryx";
  const fs::path home = home_folder();
  // Joining onto an empty home would give a relative path under the working directory, so the
  // empty path is passed on as "no folder".
  if (home.empty()) return {};
  return home / fallback_under_home / "voltaryx";
}

Folders default_folders() {
  return {xdg_folder("XDG_DATA_HOME", ".local/share"), xdg_folder("XDG_CACHE_HOME", ".cache")};
}

// Built from the environment at the first call; later changes of the variables count only after
// use_default_folders().
Folders& folders() {
  static Folders instance = default_folders();
  return instance;
}

// Symlinks resolved, so a link inside a folder cannot lead out of it.
fs::path resolved(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : out;
}

// Compares whole path components: from "/d", "/d/a" is "a" and inside, while "/dx" is "../dx" and
// outside, though it begins with the same letters. Both paths must already be resolved.
bool is_inside(const fs::path& path, const fs::path& folder, bool or_itself = false) {
  if (folder.empty()) return false;
  fs::path rel = path.lexically_relative(folder);
  if (rel == ".") return or_itself;
  return !rel.empty() && *rel.begin() != "..";
}

// The checked full path, or none when it would leave both folders.
std::optional<fs::path> checked(std::string_view name, const char* operation,
                                bool folder_itself = false) {
  fs::path given(name);
  if (name.empty()) {
    log::error(std::string("file ") + operation + ": empty path refused");
    return std::nullopt;
  }
  // The folders are resolved as well, since a folder reached through a link would otherwise never
  // match the resolved path. The file itself need not exist yet.
  fs::path full = resolved(given.is_absolute() ? given : folders().data / given);
  if (is_inside(full, resolved(folders().data), folder_itself) ||
      is_inside(full, resolved(folders().cache), folder_itself))
    return full;
  log::error(std::string("file ") + operation + ": '" + std::string(name) +
             "' is outside the data and cache folders; refused");
  return std::nullopt;
}

bool replace_whole(const fs::path& file, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // The part file lies in the target's own folder because a rename is atomic only within one file
  // system. The process id keeps two processes from sharing a part file.
  fs::path part = file;
  part += ".part-" + std::to_string(getpid());
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A folder that could not be made, a failed open and a short write all leave the stream
    // failed, so this one test catches them before the old file is touched.
    if (!out.flush()) {
      out.close();
      fs::remove(part, ec);
      return false;
    }
  }
  fs::rename(part, file, ec);
  if (ec) fs::remove(part, ec);
  return !ec;
}

}  // namespace

bool Files::has_data_folder() { return !folders().data.empty(); }

void Files::set_data_dir(const fs::path& dir) {
  fs::path absolute = fs::absolute(dir);
  folders() = {absolute, absolute / "cache"};
}

void Files::use_default_folders() { folders() = default_folders(); }

fs::path Files::data_folder() { return folders().data; }
fs::path Files::cache_folder() { return folders().cache; }

bool Files::write_file(std::string_view path, std::span<const std::uint8_t> bytes) {
  auto file = checked(path, "write");
  if (!file) return false;
  if (!replace_whole(*file, bytes)) {
    log::error("file write: cannot write '" + file->string() + "'");
    return false;
  }
  Trace::emit("file", "write " + Trace::quote(trace_name(*file)));
  return true;
}

bool Files::exists(std::string_view path) {
  auto file = checked(path, "exists");
  std::error_code ec;
  return file && fs::is_regular_file(*file, ec);
}

bool Files::delete_file(std::string_view path) {
  auto file = checked(path, "delete");
  if (!file) return false;
  std::error_code ec;
  // Folders are refused here, since remove() would delete an empty one.
  if (!fs::is_regular_file(*file, ec) || !fs::remove(*file, ec)) return false;
  Trace::emit("file", "delete " + Trace::quote(trace_name(*file)));
  return true;
}

std::vector<std::string> Files::list(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> out;
  if (pattern.find('/') != std::string_view::npos || pattern.find("..") != std::string_view::npos) {
    log::error("file list: pattern '" + std::string(pattern) + "' refused");
    return out;
  }
  auto dir = checked(folder, "list", true);
  if (!dir) return out;
  std::error_code ec;
  // The error-code forms throw nothing: a missing folder gives an empty list, and an error midway
  // ends the walk with the names found so far.
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    std::string name = it->path().filename().string();
    if (matches(pattern, name)) out.push_back((*dir / name).string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool Files::matches(std::string_view pattern, std::string_view name) {
  // Greedy matching with one remembered star: linear in practice, no recursion.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching restarts behind it. With
      // "a*bc" on "abbc", the first b matches, c fails on the second b, and the retry from there
      // matches "bc".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string Files::trace_name(const fs::path& path) {
  fs::path full = resolved(path);
  fs::path data = resolved(folders().data);
  fs::path cache = resolved(folders().cache);
  // The cache is tested first because it may lie inside the data folder. When the data folder lies
  // inside the cache instead, this branch is skipped, or data files would be shown as cache files.
  if (is_inside(full, cache) && !is_inside(data, cache))
    return (fs::path("cache") / full.lexically_relative(cache)).generic_string();
  if (is_inside(full, data)) return full.lexically_relative(data).generic_string();
  return full.generic_string();
}

}  // namespace vx
