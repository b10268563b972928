#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/scene/module.h"
#include "platform/services/main_thread_executor.h"

namespace vx {

class Engine;

class ServicePresenter;

enum class AppState { Background, Foreground };
const char* to_string(AppState state);  // "Background", "Foreground"

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
VX_ENUM_NAMES(BannerPosition, {BannerPosition::Top, "top"}, {BannerPosition::Bottom, "bottom"},
              {BannerPosition::TopLeft, "top-left"}, {BannerPosition::TopRight, "top-right"},
              {BannerPosition::BottomLeft, "bottom-left"},
              {BannerPosition::BottomRight, "bottom-right"}, {BannerPosition::Center, "center"})
enum class BannerType { Standard, Adaptive, MediumRectangle };

// The height of a banner at the top or bottom of the screen, in reference pixels of the
// interface (about a phone's adaptive banner): the interface keeps that strip free.
inline constexpr float kBannerHeight = 60;
VX_ENUM_NAMES(BannerType, {BannerType::Standard, "standard"}, {BannerType::Adaptive, "adaptive"},
              {BannerType::MediumRectangle, "medium-rectangle"})
enum class FullscreenAd { AppOpen, Interstitial, RewardedVideo, RewardedInterstitial };
VX_ENUM_NAMES(FullscreenAd, {FullscreenAd::AppOpen, "app_open"},
              {FullscreenAd::Interstitial, "interstitial"},
              {FullscreenAd::RewardedVideo, "rewarded_video"},
              {FullscreenAd::RewardedInterstitial, "rewarded_interstitial"})

// Tells subscribers that the app went to the background or came back. The backend may notify
// from any thread, and handlers run on that thread: a handler that touches the game queues its
// work on the ad service's main-thread executor.
class AppStateNotifier {
 public:
  using Handler = std::function<void(AppState)>;
  int subscribe(Handler handler);
  void unsubscribe(int id);
  void notify(AppState state);

 private:
  std::mutex mutex_;
  std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers_;
  int next_id_ = 1;
  std::thread::id main_thread_ = std::this_thread::get_id();
};

// What the stand-in answers when no presenter shows real panels (headless, or a desktop build
// without one). Process-wide, so the answers outlive a restart of the game as the outside world
// would. Set and read on the main thread.
struct AdAnswers {
  bool app_open_ready = true;
  bool interstitial_ready = true;
  bool rewarded_video_available = true;
  bool rewarded_interstitial_available = true;
  bool reward_earned = true;
};

// The ad service stand-in. Every call is one trace line of kind "ads" (docs/services.md has the
// table). Completions never run inside the call: they run on the main thread at the next
// frame's Phase::Input, as a real service reports back later. A rewarded call when no ad is
// available completes with false.
class AdService : public Module {
 public:
  AdService();
  ~AdService() override;
  static AdService& current();

  void initialize(std::function<void()> on_ready);

  void show_banner(BannerPosition position, BannerType type);
  void hide_banner();
  void destroy_banner();

  void load_app_open();
  void show_app_open(std::function<void()> on_closed = {});
  void load_interstitial();
  bool is_interstitial_ready();
  void show_interstitial(std::function<void()> on_closed = {});

  bool is_rewarded_video_available();
  void show_rewarded_video(std::function<void(bool earned)> on_done);
  bool is_rewarded_interstitial_available();
  void show_rewarded_interstitial(std::function<void(bool earned)> on_done);

  AppStateNotifier& app_state_notifier() { return notifier_; }
  MainThreadExecutor& main_thread_executor() { return *executor_; }

  // Engine side.
  void set_presenter(ServicePresenter* presenter) { presenter_ = presenter; }
  static void set_answers(const AdAnswers& answers);
  static const AdAnswers& answers();
  void on_phase(Phase phase) override;

 private:
  void show_fullscreen(FullscreenAd kind, bool ready, std::function<void(bool watched)> on_closed);
  void show_rewarded(FullscreenAd kind, std::function<void(bool earned)> on_done);

  ServicePresenter* presenter_ = nullptr;
  AppStateNotifier notifier_;
  // Shared with the presenter's callbacks, which must not outlive the service's queue.
  std::shared_ptr<MainThreadExecutor> executor_ = std::make_shared<MainThreadExecutor>();
};

}  // namespace vx
