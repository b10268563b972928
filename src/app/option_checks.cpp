/*
 * Tests option values by parsing the whole text before looking at its range, and tests a file by
 * actually opening it.
 */
#include "app/option_checks.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace vx::app {

std::string whole_number_problem(const std::string& text, std::uint64_t max) {
  const std::string wanted = "a whole number from 0 to " + std::to_string(max);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return "'" + text + "' is not " + wanted;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too many for 64 bits come back as an error, not a wrapped value.
  if (error != std::errc() || end != text.data() + text.size() || value > max)
    return "'" + text + "' is not " + wanted;
  return "";
}

std::string seconds_problem(const std::string& text, double max) {
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  std::string wanted = "a number of seconds more than 0 and at most " + std::to_string(max);
  // to_string gives six decimals: 1000000.000000 loses its zeros here and its point on the next
  // line.
  wanted.erase(wanted.find_last_not_of('0') + 1);
  if (wanted.back() == '.') wanted.pop_back();
  if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE ||
      !std::isfinite(value) || !(value > 0) || value > max)
    return "'" + text + "' is not " + wanted;
  return "";
}

std::string unwritable_file_problem(const std::filesystem::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is missing counts as existing
  // and is not removed below.
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
  // Without O_TRUNC an existing file keeps its contents.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write '" + file.string() + "': " + std::strerror(errno);
  ::close(fd);
  if (!existed) ::unlink(file.c_str());
  return "";
}

}  // namespace vx::app
