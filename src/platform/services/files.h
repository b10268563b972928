#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The game's two folders: persistent data ($XDG_DATA_HOME/voltaryx, else
// ~/.local/share/voltaryx) and temporary cache ($XDG_CACHE_HOME/voltaryx, else ~/.cache/voltaryx).
// set_data_dir(DIR) makes DIR the data folder and DIR/cache the cache folder, so one run's files
// sit under one folder that a test can remove.
//
// Every path an operation takes is either absolute or relative to the data folder; either way it
// must lie inside one of the two folders, or the call is refused with an error line (writes and
// deletes return false, exists returns false, list returns nothing). Writes and deletes are
// traced as `file write|delete "<path>"`, the path relative to the data folder (a cache file
// reads "cache/<name>").
class Files {
 public:
  static void set_data_dir(const std::filesystem::path& dir);
  // Back to the XDG folders, read from the environment now.
  static void use_default_folders();

  // Empty when there is none: no --data-dir, no XDG_DATA_HOME, and no home folder in HOME or in
  // the user database. Every file operation is then refused.
  static std::filesystem::path data_folder();
  static bool has_data_folder();
  static std::filesystem::path cache_folder();

  // Replaces the file as a whole: readers see the old bytes or the new ones, never a part.
  static bool write_file(std::string_view path, std::span<const std::uint8_t> bytes);
  static bool exists(std::string_view path);
  static bool delete_file(std::string_view path);

  // Full paths of the regular files directly in `folder` whose names match `pattern` (`*` any
  // run of characters, `?` one character, case-sensitive), sorted. A pattern holding '/' or
  // ".." is refused.
  static std::vector<std::string> list(std::string_view folder, std::string_view pattern);

  static bool matches(std::string_view pattern, std::string_view name);
  // The path as traces show it: relative to the data folder, a cache file as "cache/<name>".
  static std::string trace_name(const std::filesystem::path& path);
};

}  // namespace vx
