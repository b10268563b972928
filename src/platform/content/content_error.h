#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// One problem in a content file: "FILE: /Object/Path: Component.field: reason", the parts that do
// not apply left out. FILE is relative to the content root.
struct ContentError {
  std::string file;
  std::string object;
  std::string field;
  std::string reason;

  std::string text() const;
  bool operator==(const ContentError&) const = default;
};
using ContentErrors = std::vector<ContentError>;

// One error per line.
std::string to_text(const ContentErrors& errors);

// A name that may become part of a path under the content root: not empty, relative, with no
// "." or ".." parts and no backslashes.
bool safe_content_name(std::string_view name);

// The content folder: VX_SOURCE_DIR "/content" unless the command line (--content DIR) says
// otherwise. Every loader reads relative to it unless given a folder of its own.
const std::filesystem::path& content_root();
void set_content_root(std::filesystem::path root);

}  // namespace vx
