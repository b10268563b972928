#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/script_lexer.h"

namespace vx::driver {

struct Command {
  int line = 0;
  std::string name;
  std::vector<Token> args;
  int repeat_count = 0;       // repeat
  std::vector<Command> body;  // repeat
};

struct Script {
  std::string file;  // as messages name it
  std::vector<Command> commands;
};

// One line: its command (the name checked, not the nesting of repeat and end), or nothing for a
// blank or comment line. Errors are ScriptErrors reading "FILE:LINE: reason".
std::optional<Command> parse_line(std::string_view text, int line, const std::string& file);

// A script is read whole before it runs, so a file without end (a device, a runaway generator)
// or a line or nesting no author writes is refused before it costs memory or stack.
struct ScriptLimits {
  std::size_t max_bytes = 8u << 20;  // as much as a content file may hold
  std::size_t max_line = 4096;       // characters of one line
  std::size_t max_depth = 64;        // repeats inside repeats
};
inline constexpr ScriptLimits kScriptLimits{};

// Checks the command names, the limits and the repeat/end nesting of the whole script before
// anything runs; errors are ScriptErrors reading "FILE:LINE: reason".
Script parse_script(std::string_view text, const std::string& file);
Script load_script(const std::filesystem::path& file);

bool is_command(std::string_view name);

// The command `try COMMAND ...` runs; throws a ScriptError when it names none it can run.
Command tried_command(const Command& attempt);

// "FILE:LINE: " for messages.
std::string where(const std::string& file, int line);

}  // namespace vx::driver
