// Full-screen ads take the screen one at a time: one asked for while another is up is not shown,
// whichever kinds they are, and the screen is free again once the ad on it closes (or, when a
// service never says it closed, after two minutes).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/ad_calls.h"
#include "platform/scene/engine.h"
#include "platform/services/service_presenter.h"
#include "platform/services/services.h"

namespace vx::test::one_ad {
namespace {

// Holds every ad it is shown until the test closes it, as a phone's ad does.
class HoldingPresenter : public ServicePresenter {
 public:
  void show_banner(BannerPosition, BannerType) override {}
  void hide_banner() override {}
  void show_fullscreen_ad(FullscreenAd kind, std::function<void(bool)> on_closed) override {
    shown.push_back(kind);
    open.push_back(std::move(on_closed));
  }
  void show_share_sheet(const ShareRequest&,
                        std::function<void(ShareResult, std::string)>) override {}
  void close_first() {
    auto close = open.front();
    open.erase(open.begin());
    close(true);
  }

  std::vector<FullscreenAd> shown;
  std::vector<std::function<void(bool)>> open;
};

class OneAdAtATime : public ::testing::Test {
 protected:
  OneAdAtATime() {
    install_services(engine, true);
    AdService::current().set_presenter(&presenter);
  }
  ~OneAdAtATime() override { AdService::current().set_presenter(nullptr); }

  Engine engine;
  HoldingPresenter presenter;
};

TEST_F(OneAdAtATime, AnAdAskedForWhileAnotherIsUpIsNotShown) {
  using Show = std::function<void()>;
  std::vector<bool> earned;
  const Show interstitial = [] { AdCalls::show_interstitial(); };
  const Show app_open = [] { AdCalls::show_app_open(); };
  const Show video = [&] { AdCalls::show_rewarded_video([&](bool e) { earned.push_back(e); }); };
  struct Case {
    const char* what;
    Show first, second;
  } cases[] = {{"app open over an interstitial", interstitial, app_open},
               {"interstitial over an app open", app_open, interstitial},
               {"a rewarded video over an interstitial", interstitial, video}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    presenter.shown.clear();
    earned.clear();
    c.first();
    c.second();
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_TRUE(AdCalls::fullscreen_ad_shown());
    presenter.close_first();
    engine.frame(Engine::kHeadlessFrame);
    EXPECT_FALSE(AdCalls::fullscreen_ad_shown()) << "the close frees the screen";
    c.second();
    EXPECT_EQ(presenter.shown.size(), 2u) << "shown once the first has closed";
    presenter.close_first();
    engine.frame(Engine::kHeadlessFrame);
    if (!earned.empty()) {
      EXPECT_EQ(earned.front(), false) << "the refused video earns nothing";
    }
  }
}

TEST_F(OneAdAtATime, AnAdThatNeverClosesFreesTheScreenAfterTwoMinutes) {
  AdCalls::show_interstitial();
  for (int i = 0; i < 119 * 60; ++i) engine.frame(Engine::kHeadlessFrame);
  AdCalls::show_app_open();
  EXPECT_EQ(presenter.shown.size(), 1u);
  for (int i = 0; i < 2 * 60; ++i) engine.frame(Engine::kHeadlessFrame);
  AdCalls::show_app_open();
  EXPECT_EQ(presenter.shown.size(), 2u);
  // The first one's late close leaves the second one's screen alone.
  presenter.close_first();
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_TRUE(AdCalls::fullscreen_ad_shown());
}

}  // namespace
}  // namespace vx::test::one_ad
