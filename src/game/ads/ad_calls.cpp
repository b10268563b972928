/*
 * Forwards each call to the service that AdService::current() returns at that moment and keeps no
 * state, so a service is never cached between calls.
 */
#include "game/ads/ad_calls.h"

#include <utility>

using vx::AdService;

void AdCalls::initialize(std::function<void()> on_initialized) {
  AdService::current().initialize(std::move(on_initialized));
}

void AdCalls::show_banner() {
  // Position and type are fixed here; callers have no say in them.
  AdService::current().show_banner(vx::BannerPosition::Bottom, vx::BannerType::Adaptive);
}

void AdCalls::show_app_open() { AdService::current().show_app_open(); }

void AdCalls::show_interstitial() { AdService::current().show_interstitial(); }

bool AdCalls::is_rewarded_video_available() {
  return AdService::current().is_rewarded_video_available();
}

void AdCalls::show_rewarded_video(std::function<void(bool)> on_done) {
  AdService::current().show_rewarded_video(std::move(on_done));
}

bool AdCalls::is_rewarded_interstitial_available() {
  return AdService::current().is_rewarded_interstitial_available();
}

void AdCalls::show_rewarded_interstitial(std::function<void(bool)> on_done) {
  AdService::current().show_rewarded_interstitial(std::move(on_done));
}

// Returned by reference, so a subscription lands on the service's own notifier and not on a copy.
vx::AppStateNotifier& AdCalls::app_state_notifier() {
  return AdService::current().app_state_notifier();
}

vx::MainThreadExecutor& AdCalls::main_thread_executor() {
  return AdService::current().main_thread_executor();
}
