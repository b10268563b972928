/*
 * Each event is written twice: as a short trace line and, when a journal path is set, as one JSON
 * object per line appended to that file. The public calls build both forms and record sends them
 * out, adding the time.
 */
#include "platform/services/analytics.h"

#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/trace.h"

namespace vx {
namespace {

const char* token(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached only by a value outside the enum, such as a bad cast.
  return "?";
}

// Without an engine the time is 0, so an event can still be recorded.
double real_time() {
  Engine* engine = Engine::current_or_null();
  return engine ? engine->clock().real_time() : 0.0;
}

void record(const std::filesystem::path& journal, std::string_view details, nlohmann::json event) {
  Trace::emit("analytics", details);
  if (journal.empty()) return;
  event["time"] = real_time();
  std::error_code ec;
  // An error here is ignored on purpose: if the directory is missing, opening the file fails and
  // the warning below reports it.
  std::filesystem::create_directories(journal.parent_path(), ec);
  std::ofstream out(journal, std::ios::app);
  // Ids are the game's own text; a stray invalid byte must not lose the event.
  out << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) log::warning("analytics: cannot append to " + journal.string());
}

}  // namespace

Analytics& Analytics::current() {
  Analytics* service = Engine::current().module<Analytics>();
  if (!service) fault("the analytics service is not installed");
  return *service;
}

void Analytics::initialize() { record(journal_, "initialize", {{"event", "initialize"}}); }

void Analytics::design_event(std::string_view id, std::optional<float> value) {
  nlohmann::json json{{"event", "design"}, {"id", id}};
  std::string details = "design " + Trace::quote(id);
  // This tests presence, not the number, so a value of 0 is still recorded.
  if (value) {
    json["value"] = *value;
    details += " " + Trace::number(*value);
  }
  record(journal_, details, std::move(json));
}

void Analytics::progression_event(ProgressionStatus status, std::string_view id) {
  nlohmann::json json{{"event", "progression"}, {"status", token(status)}, {"id", id}};
  record(journal_, std::string("progression ") + token(status) + " " + Trace::quote(id),
         std::move(json));
}

}  // namespace vx
