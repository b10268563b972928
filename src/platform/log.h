/*
 * Logging at three levels, where every message also goes to the sinks registered at that moment.
 */
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace vx::log {

enum class Level { Info, Warning, Error };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

void open_file(const std::filesystem::path& file, std::size_t max_bytes = 1 << 20);
void close_file();
void set_stderr(bool enabled);

using Sink = std::function<void(Level, std::string_view)>;
// The returned id is the handle for remove_sink; keep it if the sink captures anything
// short-lived.
int add_sink(Sink sink);
void remove_sink(int id);

}  // namespace vx::log
