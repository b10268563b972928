/*
 * Stamps each outside event with a time, hands it to the registered listeners and formats the text
 * that event details are made of. One process-wide state holds the listeners under a mutex, and
 * the main thread's id and last time as atomics, because stamp() runs before emit takes the lock.
 */
#include "platform/services/trace.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/scene/engine.h"

namespace vx {
namespace {

struct State {
  std::recursive_mutex mutex;  // a listener may emit
  std::vector<std::pair<int, Trace::Listener>> listeners;
  int next_id = 1;
  std::atomic<std::thread::id> main_thread{};
  std::atomic<double> last_main_time{0};
};

// Allocated once and never freed, so an emit during static destruction still finds its mutex and
// listeners.
State& state() {
  static State* const instance = new State();
  return *instance;
}

double stamp(State& s) {
  std::thread::id none{};
  std::thread::id self = std::this_thread::get_id();
  // Takes effect only while no main thread is recorded; afterwards the stored id stays as it is.
  s.main_thread.compare_exchange_strong(none, self);
  // If the main thread last stamped 2.5, an event from a worker also gets 2.5, or 0 when the main
  // thread has stamped nothing yet.
  if (s.main_thread.load() != self) return s.last_main_time.load();
  Engine* engine = Engine::current_or_null();
  double now = engine ? engine->clock().real_time() : 0.0;
  s.last_main_time.store(now);
  return now;
}

}  // namespace

std::string TraceEvent::line() const {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", time);
  std::string out = seconds;
  out += ' ';
  out += kind;
  if (!details.empty()) {
    out += ' ';
    out += details;
  }
  return out;
}

void Trace::emit(std::string_view kind, std::string_view details) {
  State& s = state();
  TraceEvent event{stamp(s), std::string(kind), std::string(details)};
  std::string failure;
  {
    std::lock_guard lock(s.mutex);
    // Walks the live vector, so a listener that added or removed entries would invalidate this
    // loop's iterators.
    for (auto& [id, listener] : s.listeners) {
      try {
        listener(event);
      } catch (const std::exception& e) {
        // A throwing listener does not keep the event from the others; when several throw, the
        // last message is the one logged.
        failure = e.what();
      }
    }
  }
  // Logged outside the lock: log sinks trace, so the log's lock must never be taken under ours.
  if (!failure.empty()) log::error("trace listener failed: " + failure);
}

int Trace::add_listener(Listener listener) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.next_id++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Trace::remove_listener(int id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // An unknown id removes nothing, and ids are not handed out again because next_id only grows.
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Trace::set_main_thread() { state().main_thread.store(std::this_thread::get_id()); }

std::string Trace::number(float value) {
  char buffer[32];
  auto [end, ec] = float_to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string Trace::quote(std::string_view text) {
  std::string out = "\"";
  // The text say "hi" comes out as "say \"hi\""; characters without a case of their own, tabs
  // included, pass unchanged.
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace vx
