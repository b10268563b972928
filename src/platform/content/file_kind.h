#pragma once

#include <filesystem>
#include <string>

namespace vx {

// Why a content file cannot be read as one, in a phrase: "no such file", "not a regular file (a
// FIFO)"...; empty for a regular file (or a link to one). Readers check this before opening, so a
// FIFO or a device never blocks or feeds them.
std::string file_kind_problem(const std::filesystem::path& file);

}  // namespace vx
