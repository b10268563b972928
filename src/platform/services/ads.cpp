/*
 * Stands in for an ad network: calls are traced, and full-screen ads go to a presenter when one is
 * set or are answered from stored values otherwise. Outcomes are posted to a main-thread queue
 * that on_phase drains in Phase::Input, so a caller's callback does not run inside its own show
 * call. The full-screen calls share show_fullscreen, with show_rewarded adding an availability
 * check and a result line. The notifier is separate and calls its subscribers directly on
 * whichever thread reports the change.
 */
#include "platform/services/ads.h"

#include <exception>
#include <string>

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/service_presenter.h"
#include "platform/services/trace.h"

namespace vx {
namespace {

// The run's stand-in answers.
struct StoredAdAnswers {
  AdAnswers answers;
};
AdAnswers& stored_answers() { return Engine::current().state<StoredAdAnswers>().answers; }

void trace(std::string_view details) { Trace::emit("ads", details); }

const char* boolean(bool b) { return b ? "true" : "false"; }

}  // namespace

const char* to_string(AppState state) {
  return state == AppState::Foreground ? "Foreground" : "Background";
}

int AppStateNotifier::subscribe(Handler handler) {
  std::lock_guard lock(mutex_);
  int id = next_id_++;
  handlers_.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
  return id;
}

void AppStateNotifier::unsubscribe(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void AppStateNotifier::notify(AppState state) {
  // Handlers run outside the lock, so one may subscribe or unsubscribe.
  std::vector<std::shared_ptr<Handler>> snapshot;
  {
    std::lock_guard lock(mutex_);
    // The shared pointer keeps a handler alive while it runs, even if it unsubscribes itself. One
    // removed after this copy is taken still gets this notification.
    for (const auto& entry : handlers_) snapshot.push_back(entry.second);
  }
  // main_thread_ is the thread that constructed the notifier, so the service must be made on the
  // main thread for this test to hold.
  bool on_main = std::this_thread::get_id() == main_thread_;
  for (const auto& handler : snapshot) {
    if (!*handler) continue;
    if (on_main) {
      guarded("app-state handler", [&] { (*handler)(state); });
      continue;
    }
    // The fault list belongs to the main thread; here only the log is safe.
    try {
      (*handler)(state);
    } catch (const Fault& e) {
      // The try block sits inside the loop, so a throw from one handler does not keep the rest
      // from being told.
      log::error(std::string("fault in app-state handler: ") + e.what());
    } catch (const std::exception& e) {
      engine_bug("app-state handler", e.what());
    } catch (...) {
      engine_bug("app-state handler", "unknown exception");
    }
  }
}

AdService::AdService() = default;
AdService::~AdService() = default;

AdService& AdService::current() {
  AdService* service = Engine::current().module<AdService>();
  if (!service) fault("the ad service is not installed");
  return *service;
}

void AdService::set_answers(const AdAnswers& answers) { stored_answers() = answers; }
const AdAnswers& AdService::answers() { return stored_answers(); }

void AdService::on_phase(Phase phase) {
  if (phase == Phase::Input) executor_->run_pending();
}

void AdService::initialize(std::function<void()> on_ready) {
  trace("initialize");
  executor_->post(std::move(on_ready));
}

void AdService::show_banner(BannerPosition position, BannerType type) {
  trace(std::string("show_banner ") + name_of(position) + " " + name_of(type));
  if (presenter_) presenter_->show_banner(position, type);
}

void AdService::hide_banner() {
  trace("hide_banner");
  if (presenter_) presenter_->hide_banner();
}

void AdService::destroy_banner() {
  trace("destroy_banner");
  // To the presenter, destroying is the same as hiding; only the trace line tells the two calls
  // apart.
  if (presenter_) presenter_->hide_banner();
}

void AdService::load_app_open() { trace("load_app_open"); }

void AdService::show_app_open(std::function<void()> on_closed) {
  trace("show_app_open");
  show_fullscreen(FullscreenAd::AppOpen, answers().app_open_ready,
                  [on_closed = std::move(on_closed)](bool) {
                    if (on_closed) on_closed();
                  });
}

void AdService::load_interstitial() { trace("load_interstitial"); }

bool AdService::is_interstitial_ready() {
  bool ready = answers().interstitial_ready;
  trace(std::string("is_interstitial_ready ") + boolean(ready));
  return ready;
}

void AdService::show_interstitial(std::function<void()> on_closed) {
  trace("show_interstitial");
  show_fullscreen(FullscreenAd::Interstitial, answers().interstitial_ready,
                  [on_closed = std::move(on_closed)](bool) {
                    if (on_closed) on_closed();
                  });
}

bool AdService::is_rewarded_video_available() {
  bool available = answers().rewarded_video_available;
  trace(std::string("is_rewarded_video_available ") + boolean(available));
  return available;
}

void AdService::show_rewarded_video(std::function<void(bool)> on_done) {
  trace("show_rewarded_video");
  show_rewarded(FullscreenAd::RewardedVideo, std::move(on_done));
}

bool AdService::is_rewarded_interstitial_available() {
  bool available = answers().rewarded_interstitial_available;
  trace(std::string("is_rewarded_interstitial_available ") + boolean(available));
  return available;
}

void AdService::show_rewarded_interstitial(std::function<void(bool)> on_done) {
  trace("show_rewarded_interstitial");
  show_rewarded(FullscreenAd::RewardedInterstitial, std::move(on_done));
}

void AdService::show_fullscreen(FullscreenAd kind, bool ready,
                                std::function<void(bool watched)> on_closed) {
  // The callback holds the queue weakly: if a presenter closes an ad after the service is gone,
  // there is no queue left and the outcome is dropped. Otherwise it is posted, even when closed is
  // called at once below.
  std::weak_ptr<MainThreadExecutor> queue = executor_;
  auto closed = [queue, on_closed = std::move(on_closed)](bool watched) {
    if (auto q = queue.lock()) q->post([on_closed, watched] { on_closed(watched); });
  };
  if (presenter_) {
    // With a presenter, ready is not consulted: it gets the request whatever the stored answers
    // say.
    presenter_->show_fullscreen_ad(kind, closed);
    return;
  }
  // Without a presenter an ad that is not ready is simply not shown, and nothing closes.
  if (ready) closed(answers().reward_earned);
}

void AdService::show_rewarded(FullscreenAd kind, std::function<void(bool)> on_done) {
  bool available = kind == FullscreenAd::RewardedVideo ? answers().rewarded_video_available
                                                       : answers().rewarded_interstitial_available;
  std::string result_line = std::string(name_of(kind)) + "_result ";
  // Runs from the queue, so the result line is traced in the later input phase. With no presenter,
  // a video available and reward_earned false, it traces rewarded_video_result false and calls
  // on_done(false).
  auto report = [result_line, on_done = std::move(on_done)](bool earned) {
    trace(result_line + boolean(earned));
    if (on_done) on_done(earned);
  };
  // Only the case with no presenter and no ad is settled here, by queueing false, since
  // show_fullscreen would call nothing back for it. That is why ready can be passed as true below.
  if (!presenter_ && !available) {
    executor_->post([report] { report(false); });
    return;
  }
  show_fullscreen(kind, true, report);
}

}  // namespace vx
