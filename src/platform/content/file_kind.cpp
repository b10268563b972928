/*
 * Turns what the file system reports about a path into a phrase for an error line, with an empty
 * string standing for a regular file.
 */
#include "platform/content/file_kind.h"

#include <system_error>

namespace vx {
namespace fs = std::filesystem;

std::string file_kind_problem(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  switch (status.type()) {
    case fs::file_type::regular:
      return "";
    case fs::file_type::not_found:
      // status() follows links, so a dangling link also arrives here as not found;
      // symlink_status() looks at the link itself and tells the two cases apart.
      return fs::is_symlink(fs::symlink_status(file, ec)) ? "a link to nothing" : "no such file";
    case fs::file_type::directory:
      return "not a regular file (a folder)";
    case fs::file_type::fifo:
      return "not a regular file (a FIFO)";
    case fs::file_type::character:
    case fs::file_type::block:
      return "not a regular file (a device)";
    case fs::file_type::socket:
      return "not a regular file (a socket)";
    case fs::file_type::none:
      return "cannot be looked at: " + ec.message();
    default:
      return "not a regular file";
  }
}

}  // namespace vx
