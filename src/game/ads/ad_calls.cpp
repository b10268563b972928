#include "game/ads/ad_calls.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/run_static.h"

using vx::AdService;

namespace {

// One full-screen ad at a time: one asked for while another is up is not shown (an app-open
// ad on the way back from the background over the interstitial that was showing). A service
// that cannot show an ad may never report it closed, so an ad frees the screen after
// kLongestAd seconds of real time whatever it says.
constexpr float kLongestAd = 120;
vx::RunStatic<int> g_shown{0};  // counts the ads shown; the one on screen, while g_open
vx::RunStatic<bool> g_open{false};
vx::RunStatic<float> g_opened_at{0};

// Takes the screen for an ad, or says why not; what to call when that ad closes.
bool take_screen(const char* what, int& ticket) {
  const float now = vx::GameTime::real_seconds();
  if (g_open && now - g_opened_at < kLongestAd) {
    vx::log::info(std::string("ad not shown, another is on screen: ") + what);
    return false;
  }
  g_open = true;
  g_opened_at = now;
  ticket = ++g_shown;
  return true;
}

void free_screen(int ticket) {
  if (ticket == g_shown) g_open = false;
}

}  // namespace

bool AdCalls::fullscreen_ad_shown() { return g_open; }

void AdCalls::initialize(std::function<void()> on_initialized) {
  AdService::current().initialize(std::move(on_initialized));
}

void AdCalls::show_banner() {
  // Position and type are fixed here; callers have no say in them.
  AdService::current().show_banner(vx::BannerPosition::Bottom, vx::BannerType::Adaptive);
}

void AdCalls::show_app_open() {
  int ticket = 0;
  if (!take_screen("app open", ticket)) return;
  AdService::current().show_app_open([ticket] { free_screen(ticket); });
}

void AdCalls::show_interstitial() {
  int ticket = 0;
  if (!take_screen("interstitial", ticket)) return;
  AdService::current().show_interstitial([ticket] { free_screen(ticket); });
}

bool AdCalls::is_rewarded_video_available() {
  return AdService::current().is_rewarded_video_available();
}

namespace {

// A rewarded ad that cannot have the screen is not watched: it earns nothing.
std::function<void(bool)> freeing(int ticket, std::function<void(bool)> on_done) {
  return [ticket, on_done = std::move(on_done)](bool earned) {
    free_screen(ticket);
    if (on_done) on_done(earned);
  };
}

}  // namespace

void AdCalls::show_rewarded_video(std::function<void(bool)> on_done) {
  int ticket = 0;
  if (!take_screen("rewarded video", ticket)) {
    if (on_done) on_done(false);
    return;
  }
  AdService::current().show_rewarded_video(freeing(ticket, std::move(on_done)));
}

bool AdCalls::is_rewarded_interstitial_available() {
  return AdService::current().is_rewarded_interstitial_available();
}

void AdCalls::show_rewarded_interstitial(std::function<void(bool)> on_done) {
  int ticket = 0;
  if (!take_screen("rewarded interstitial", ticket)) {
    if (on_done) on_done(false);
    return;
  }
  AdService::current().show_rewarded_interstitial(freeing(ticket, std::move(on_done)));
}

// Returned by reference, so a subscription lands on the service's own notifier and not on a copy.
vx::AppStateNotifier& AdCalls::app_state_notifier() {
  return AdService::current().app_state_notifier();
}

vx::MainThreadExecutor& AdCalls::main_thread_executor() {
  return AdService::current().main_thread_executor();
}
