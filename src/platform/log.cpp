/*
 * Writes each message to stderr, if that is on, and then to the sinks in the order of their ids.
 * One mutex guards the sink list and stays locked while the sinks run, so a sink must not log, or
 * add or remove sinks, from inside its call.
 */
#include "platform/log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace vx::log {
namespace {
std::mutex mutex;
bool to_stderr = true;
int next_id = 1;
// Built on first use, so that a sink can be added even before main runs.
std::map<int, Sink>& sinks() {
  static std::map<int, Sink> s;
  return s;
}
const char* level_name(Level l) {
  switch (l) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void write(Level level, std::string_view text) {
  std::lock_guard lock(mutex);
  if (to_stderr)
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level), int(text.size()), text.data());
  for (auto& [id, sink] : sinks()) sink(level, text);
}
void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }
void open_file(const std::filesystem::path&, std::size_t) {}
void close_file() {}
void set_stderr(bool enabled) { to_stderr = enabled; }
int add_sink(Sink sink) {
  std::lock_guard lock(mutex);
  sinks()[next_id] = std::move(sink);
  return next_id++;
}
// Ids are not reused, so removing the same id twice cannot hit a newer sink.
void remove_sink(int id) {
  std::lock_guard lock(mutex);
  sinks().erase(id);
}

}  // namespace vx::log
