#include "platform/services/share.h"

#include <memory>
#include <utility>

#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/services/files.h"
#include "platform/services/service_presenter.h"
#include "platform/services/trace.h"

namespace vx {
namespace {

struct Answer {
  ShareResult result = ShareResult::Shared;
  std::string target;
};

// The run's stand-in answer.
Answer& stored_answer() { return Engine::current().state<Answer>(); }

std::string describe(const ShareRequest& request) {
  std::string out = "show files";
  for (const std::string& file : request.files) out += " " + Trace::quote(Files::trace_name(file));
  out += " subject " + Trace::quote(request.subject);
  out += " text " + Trace::quote(request.text);
  out += " url " + Trace::quote(request.url);
  return out;
}

}  // namespace

const char* to_string(ShareResult result) {
  switch (result) {
    case ShareResult::Shared:
      return "Shared";
    case ShareResult::NotShared:
      return "NotShared";
    case ShareResult::Undetermined:
      return "Undetermined";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "Undetermined";
}

void ShareRequest::show() { ShareSheet::current().show(std::move(*this)); }

ShareSheet& ShareSheet::current() {
  ShareSheet* sheet = Engine::current().module<ShareSheet>();
  if (!sheet) fault("the share sheet is not installed");
  return *sheet;
}

void ShareSheet::set_answer(ShareResult result, std::string target) {
  stored_answer() = {result, std::move(target)};
}

void ShareSheet::on_phase(Phase phase) {
  if (phase == Phase::Input) answers_->run_pending();
}

void ShareSheet::show(ShareRequest request) {
  Trace::emit("share", describe(request));
  // Held weakly because a presenter may keep the closure longer than the sheet lives: the lock
  // then fails and the answer is dropped, with neither a trace line nor a callback.
  std::weak_ptr<MainThreadExecutor> queue = answers_;
  // Moved out only after describe() has read the request. The presenter must answer through the
  // closure, as the request it gets no longer carries the callback.
  auto callback = std::make_shared<ShareRequest::Callback>(std::move(request.on_result));
  auto answer = [queue, callback](ShareResult result, std::string target) {
    auto q = queue.lock();
    if (!q) return;
    q->post([callback, result, target = std::move(target)] {
      Trace::emit("share", std::string("result ") + name_of(result) + " " + Trace::quote(target));
      if (*callback) (*callback)(result, target);
    });
  };
  if (presenter_) {
    presenter_->show_share_sheet(request, answer);
    return;
  }
  // Read now, not at delivery: a set_answer call made before the next Input phase does not change
  // this request's answer.
  answer(stored_answer().result, stored_answer().target);
}

}  // namespace vx
