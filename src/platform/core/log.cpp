/*
 * Sends log lines to stderr, to an optional file that rotates at a size limit, and to callbacks
 * added at run time. A line passes from write through emit into the spdlog logger, which fans it
 * out to its stderr and file sinks, and then to the callbacks in the order they were added. One
 * leaked State holds all of this behind a single mutex, so the spdlog parts use their unlocked
 * variants and must be touched only with that mutex held. The thread-local in_sink lets a callback
 * log without locking twice.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/details/file_helper.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vx::log {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";

// spdlog's own rotating sink would call the previous file "voltaryx.1.log"; ours keeps the
// name people look for, "voltaryx.log.1". Access is serialised by the log's own lock.
class BoundedFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  BoundedFileSink(std::filesystem::path file, std::size_t max_bytes)
      : file_(std::move(file)), max_bytes_(max_bytes) {
    helper_.open(file_.string());
    // Opening appends, so bytes left by an earlier run count towards the limit.
    size_ = helper_.size();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // The size_ > 0 test lets a line longer than the limit go into an empty file instead of
    // rotating for nothing. With a limit of 100, 90 bytes held and a 20-byte line, 110 > 100
    // rotates first; a 150-byte line in an empty file is written whole, and the next line rotates.
    if (size_ > 0 && size_ + line.size() > max_bytes_) rotate();
    helper_.write(line);
    size_ += line.size();
    // A killed game still leaves its last lines behind.
    helper_.flush();
  }

  void flush_() override { helper_.flush(); }

 private:
  void rotate() {
    // Closed before the rename because Windows refuses to rename a file that is held open this
    // way.
    helper_.close();
    std::filesystem::path previous = file_;
    previous += ".1";
    std::error_code ignored;
    std::filesystem::rename(file_, previous, ignored);
    // Truncating even when the rename failed keeps the bound.
    helper_.open(file_.string(), true);
    size_ = 0;
  }

  std::filesystem::path file_;
  std::size_t max_bytes_;
  std::size_t size_ = 0;
  spdlog::details::file_helper helper_;
};

struct State {
  State() : err(std::make_shared<spdlog::sinks::stderr_color_sink_st>()), logger("voltaryx") {
    err->set_pattern(kPattern);
    logger.sinks().push_back(err);
    logger.set_level(spdlog::level::trace);
  }

  std::mutex mutex;
  // Also in the logger's sink list; kept here so that set_stderr can change its level alone.
  std::shared_ptr<spdlog::sinks::stderr_color_sink_st> err;
  std::shared_ptr<BoundedFileSink> file;
  spdlog::logger logger;
  std::vector<std::pair<int, Sink>> sinks;
  int next_id = 1;
};

// Never destroyed, so that objects torn down at exit can still log.
State& state() {
  static State* const instance = new State();
  return *instance;
}

// Set while this thread runs the callbacks. It is per thread, so other threads still wait for the
// mutex.
thread_local bool in_sink = false;

spdlog::level::level_enum to_spdlog(Level level) {
  switch (level) {
    case Level::Info:
      return spdlog::level::info;
    case Level::Warning:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  // Reached only by a value outside the enum, which is logged as an error.
  return spdlog::level::err;
}

void emit(State& s, Level level, std::string_view text) {
  s.logger.log(to_spdlog(level), spdlog::string_view_t(text.data(), text.size()));
}

void detach_file(State& s) {
  if (!s.file) return;
  auto& sinks = s.logger.sinks();
  // The logger and State both hold the sink, so both references must go before the file is closed.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
  s.file.reset();
}

}  // namespace

void write(Level level, std::string_view text) {
  State& s = state();
  // This thread already holds the lock: it is a sink logging.
  if (in_sink) {
    emit(s, level, text);
    return;
  }
  std::lock_guard lock(s.mutex);
  emit(s, level, text);
  in_sink = true;
  for (auto& [id, sink] : s.sinks) {
    try {
      sink(level, text);
    } catch (const std::exception& e) {
      // Goes through emit, not write: the failure reaches stderr and the file, and the remaining
      // callbacks still run.
      emit(s, Level::Error, std::string("log sink failed: ") + e.what());
    } catch (...) {
      emit(s, Level::Error, "log sink failed");
    }
  }
  in_sink = false;
}

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void open_file(const std::filesystem::path& file, std::size_t max_bytes) {
  State& s = state();
  // Carries the message out of the locked block, since error() takes the same non-recursive mutex.
  std::string failure;
  {
    std::lock_guard lock(s.mutex);
    // The old file is dropped first, so after a failed open there is no log file, only the other
    // outputs.
    detach_file(s);
    try {
      std::error_code ignored;
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
      s.file = std::make_shared<BoundedFileSink>(file, max_bytes);
      s.file->set_pattern(kPattern);
      s.logger.sinks().push_back(s.file);
    } catch (const std::exception& e) {
      s.file.reset();
      failure = e.what();
    }
  }
  if (!failure.empty()) error("cannot open log file '" + file.string() + "': " + failure);
}

void close_file() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  detach_file(s);
}

void set_stderr(bool enabled) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.err->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

int add_sink(Sink sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not reused after a removal.
  int id = s.next_id++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void remove_sink(int id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace vx::log
