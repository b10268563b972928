#pragma once

// Every call the game makes to the ad service, and who makes it when. Game code in any folder
// reaches the ad service through here only, so this file is the whole list.

#include <functional>

#include "platform/services/ads.h"

struct AdCalls {
  // Ad, at creation: once per run, when the persistent ad object is made. The completion runs
  // once the service is ready; nothing else waits for it.
  static void initialize(std::function<void()> on_initialized);
  // Ad.OnInitialized, right after the initialisation: at the bottom, adaptive. Nothing hides it.
  static void show_banner();
  // Ad.OnAppStateChanged, on the main thread, each time the app comes back to the foreground.
  static void show_app_open();
  // LevelSceneController.ShowAd, 90 seconds into each load of the workshop, and
  // LevelSceneController.On_click_home_btn, on the way back to the menu. No one waits for it.
  static void show_interstitial();
  // LevelSceneController.byWatchVideo, when a hint is asked for with none left: the video
  // first, the rewarded interstitial when no video is there. The completion says whether the
  // player earned the reward.
  static bool is_rewarded_video_available();
  static void show_rewarded_video(std::function<void(bool earned)> on_done);
  static bool is_rewarded_interstitial_available();
  static void show_rewarded_interstitial(std::function<void(bool earned)> on_done);

  // Whether a full-screen ad has the screen now: while one does, the others above are not shown
  // (a rewarded one completes unearned).
  static bool fullscreen_ad_shown();

  // Ad, at creation: its subscription to app-state changes, whose handler only logs and queues.
  static vx::AppStateNotifier& app_state_notifier();
  static vx::MainThreadExecutor& main_thread_executor();
};
