#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

// The engine's log: stderr, an optional size-bounded file, and extra receivers.
// Callable from any thread and before open_file.
namespace vx::log {

enum class Level { Info, Warning, Error };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Appends to `file`; past max_bytes it moves to "<file>.1" (replacing the older one) and starts
// afresh, so the pair never holds much more than 2 × max_bytes.
void open_file(const std::filesystem::path& file, std::size_t max_bytes = 1 << 20);
void close_file();
void set_stderr(bool enabled);

// Sinks are called one at a time, under the log's lock. A sink may log (that line reaches
// stderr and the file, not the sinks) but must not add or remove sinks.
using Sink = std::function<void(Level, std::string_view)>;
int add_sink(Sink sink);
void remove_sink(int id);

}  // namespace vx::log
