/*
 * Formats content errors, checks names before they become part of a path and holds the content
 * root shared by the process.
 */
#include "platform/content/content_error.h"

#include <algorithm>

namespace vx {

std::string ContentError::text() const {
  std::string s = file;
  for (const std::string* part : {&object, &field})
    if (!part->empty()) s += ": " + *part;
  return s + ": " + reason;
}

std::string to_text(const ContentErrors& errors) {
  std::string s;
  for (const auto& e : errors) s += e.text() + "\n";
  return s;
}

bool safe_content_name(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The <= lets the loop see the empty part after a trailing slash: for "a/", start reaches 2, the
  // size, and the empty part is refused. For "a", end is 1, start becomes 2 and the loop ends.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {
std::filesystem::path& root_path() {
  static std::filesystem::path root = std::filesystem::path(VX_SOURCE_DIR) / "content";
  return root;
}
}  // namespace

const std::filesystem::path& content_root() { return root_path(); }
void set_content_root(std::filesystem::path root) { root_path() = std::move(root); }

}  // namespace vx
