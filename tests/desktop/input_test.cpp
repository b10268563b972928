/*
 * Checks the desktop layer without opening a window: hand-built SDL events go through
 * EventTranslator and app_state_change, and plain numbers go through frame_stats, FramePacer and
 * Panels. The translator remembers which finger holds which pointer id, so the order of events
 * within a test matters. Panels get their time only from update and their presses as a down and up
 * pair, with positions in pixels counted from the bottom left. The same screen size has to go to
 * layout and to the pointer calls, or a tap would miss its control.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "desktop/panels.h"
#include "desktop/sdl_input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/setup.h"
#include "platform/ui/button.h"

namespace vx::desktop {
namespace {

// SDL_Event is a union, so it is zeroed before the fields of one kind are set. A which of 0 stands
// for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0,
                       Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, measured from the top left,
// while mouse positions come in window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

using T = InputEvent::Type;

TEST(DesktopInput, MouseIsPointerZeroInScreenPixels) {
  EventTranslator t;
  t.set_sizes({640, 360}, {1280, 720});  // a high-density screen: two pixels per point
  const auto down = t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 60));
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[1].type, T::PointerDown);
  EXPECT_EQ(down[1].pointer_id, 0);
  EXPECT_EQ(down[1].button, 0);
  // The point (100, 60) doubles to (200, 120) in pixels, and y is turned to count from the bottom:
  // 720 - 120 = 600.
  EXPECT_EQ(down[1].position, glm::vec2(200, 600));
  const auto right = t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));
  ASSERT_EQ(right.size(), 2u);
  // SDL numbers the right button 3; game code sees 0 for left and 1 for right.
  EXPECT_EQ(right[1].button, 1);
}

// SDL can send a mouse event alongside a touch, marked with SDL_TOUCH_MOUSEID. Passing on both
// would turn one touch into two presses.
TEST(DesktopInput, MouseEventsMadeFromTouchesAreDropped) {
  EventTranslator t;
  EXPECT_TRUE(t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)).empty());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(t.translate(motion).empty());
}

TEST(DesktopInput, FingersTakeFreePointerIds) {
  EventTranslator t;
  t.set_sizes({1280, 720}, {1280, 720});
  const auto first = t.translate(finger(SDL_FINGERDOWN, 41, 0.5f, 0.25f));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].pointer_id, 0);
  // 0.5 of 1280 is 640; 0.25 of 720 is 180 from the top, which is 540 from the bottom.
  EXPECT_EQ(first[0].position, glm::vec2(640, 540));
  const auto second = t.translate(finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].pointer_id, 1);
  // The mouse cannot press pointer 0 while a finger holds it.
  EXPECT_TRUE(t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5)).empty());
  const auto moved = t.translate(finger(SDL_FINGERMOTION, 42, 0.2f, 0.1f));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].type, T::PointerMove);
  EXPECT_EQ(moved[0].pointer_id, 1);
  // Finger 42 still holds id 1 here, so lifting finger 41 frees id 0 alone, and that is the id the
  // next finger gets.
  EXPECT_EQ(t.translate(finger(SDL_FINGERUP, 41, 0.5f, 0.25f))[0].pointer_id, 0);
  // A new finger reuses the freed id.
  EXPECT_EQ(t.translate(finger(SDL_FINGERDOWN, 43, 0.5f, 0.5f))[0].pointer_id, 0);
}

TEST(DesktopInput, KeysHaveTheNamesGameCodeAsksFor) {
  EXPECT_EQ(key_name(SDLK_w), "w");
  EXPECT_EQ(key_name(SDLK_UP), "Up");
  EXPECT_EQ(key_name(SDLK_LEFT), "Left");
  EXPECT_EQ(key_name(SDLK_ESCAPE), "Escape");
  EventTranslator t;
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_d;
  ASSERT_EQ(t.translate(k).size(), 1u);
  // A key held down repeats its SDL_KEYDOWN; the repeats are dropped, so one press gives one
  // event.
  k.key.repeat = 1;
  EXPECT_TRUE(t.translate(k).empty());
}

TEST(DesktopInput, AppEventsGoToBackgroundAndBack) {
  struct Case {
    Uint32 type;
    Uint8 window_event;
    std::optional<AppState> state;
  };
  for (const Case& c : {Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, AppState::Background},
                        Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, AppState::Background},
                        Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},
                        Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, AppState::Foreground},
                        Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, AppState::Foreground},
                        Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, AppState::Foreground},
                        Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, std::nullopt},
                        Case{SDL_APP_DIDENTERBACKGROUND, 0, AppState::Background},
                        Case{SDL_APP_WILLENTERFOREGROUND, 0, AppState::Foreground},
                        Case{SDL_KEYDOWN, 0, std::nullopt}}) {
    SDL_Event e{};
    e.type = c.type;
    // The event kinds share their memory but all begin with the type, so writing this field leaves
    // the type intact.
    e.window.event = c.window_event;
    EXPECT_EQ(app_state_change(e), c.state) << c.type << " " << int(c.window_event);
  }
}

TEST(DesktopFrameStats, MedianAndPercentile) {
  std::vector<double> ms;
  for (int i = 1; i <= 100; ++i) ms.push_back(i);
  const FrameStats s = frame_stats(ms);
  // The middle of 1 to 100 lies between 50 and 51; the tolerance accepts either neighbour as well
  // as their mean.
  EXPECT_NEAR(s.median, 50.5, 0.6);
  EXPECT_NEAR(s.p95, 95, 1.0);
  EXPECT_EQ(frame_stats({}).median, 0);
}

TEST(DesktopFramePacer, WaitsOutTheRestOfThePeriodOnly) {
  const FramePacer sixty;
  // The wait is the period less the time already spent: about 16.67 ms - 4 ms = 12.67 ms. Once the
  // period is used up it is 0, not negative.
  EXPECT_NEAR(sixty.wait(10.0, 10.004), 1.0 / 60 - 0.004, 1e-9);  // a display that does not pace
  EXPECT_EQ(sixty.wait(10.0, 10.0 + 1.0 / 60), 0.0);              // vsync spent the period
  EXPECT_EQ(sixty.wait(10.0, 10.05), 0.0);                        // late: no catching up
  EXPECT_NEAR(FramePacer(144).period(), 1.0 / 144, 1e-12);
  // A rate of 0, or one as implausible as 5000, falls back to 60 per second.
  EXPECT_NEAR(FramePacer(0).period(), 1.0 / 60, 1e-12);  // the display does not say
  EXPECT_NEAR(FramePacer(5000).period(), 1.0 / 60, 1e-12);
}

// The panels' own controls, pressed and released inside them.
void tap(Panels& p, const ScreenRect& r, glm::vec2 screen) {
  p.pointer_down(r.center(), screen);
  p.pointer_up(r.center(), screen);
}

TEST(DesktopPanels, RewardedAdsPayOnlyWhenWatchedToTheEnd) {
  const glm::vec2 screen{1280, 720};
  Panels p;
  std::vector<bool> results;
  p.show_fullscreen_ad(FullscreenAd::RewardedVideo, [&](bool w) { results.push_back(w); });
  EXPECT_TRUE(p.modal());
  // A press in the far corner is still reported as taken while the ad is up, so the caller can
  // keep it from the game underneath.
  EXPECT_TRUE(p.pointer_down({10, 10}, screen));  // everything is the panel's
  p.pointer_up({10, 10}, screen);
  p.update(Panels::kAdSeconds / 2);
  // Closing at half time ends the ad with false; the second ad runs 0.1 seconds past its length
  // before it is closed and gives true.
  tap(p, p.layout(screen).close, screen);
  EXPECT_FALSE(p.modal());
  p.show_fullscreen_ad(FullscreenAd::RewardedVideo, [&](bool w) { results.push_back(w); });
  p.update(Panels::kAdSeconds + 0.1);
  tap(p, p.layout(screen).close, screen);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST(DesktopPanels, ShareSheetAnswersShareOrCancel) {
  const glm::vec2 screen{1280, 720};
  Panels p;
  std::vector<ShareResult> results;
  ShareRequest r;
  r.add_file("/tmp/shot.png").set_subject("My workshop");
  for (int i = 0; i < 2; ++i)
    p.show_share_sheet(r, [&](ShareResult s, std::string) { results.push_back(s); });
  // Sharing answers the first request and brings up the second, which is then cancelled. Both push
  // to one list, so its order is the order of the answers.
  tap(p, p.layout(screen).share, screen);
  ASSERT_TRUE(p.modal());  // the second request waits its turn
  tap(p, p.layout(screen).cancel, screen);
  EXPECT_FALSE(p.modal());
  EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Shared, ShareResult::NotShared}));
}

TEST(DesktopPanels, BannerTakesOnlyItsStrip) {
  const glm::vec2 screen{1280, 720};
  Panels p;
  p.show_banner(BannerPosition::Bottom, BannerType::Standard);
  // With y counted from the bottom, 10 lies in the banner's strip and 400 is well above it.
  EXPECT_TRUE(p.pointer_down({640, 10}, screen));
  EXPECT_FALSE(p.pointer_down({640, 400}, screen));
  p.hide_banner();
  EXPECT_FALSE(p.pointer_down({640, 10}, screen));
}

TEST(DesktopPanels, ANoticeShowsForItsTimeAndTakesNoPointer) {
  const glm::vec2 screen{1280, 720};
  Panels p;
  p.show_notice("PROGRESS CANNOT BE SAVED: THE DISK IS FULL");
  EXPECT_FALSE(p.pointer_down(p.layout(screen).notice.center(), screen));
  EXPECT_FALSE(p.modal());
  // The two steps end 0.1 seconds before and 0.1 seconds after the limit, so the test does not
  // hang on what happens at the exact instant.
  p.update(Panels::kNoticeSeconds - 0.1);
  EXPECT_EQ(p.notice(), "PROGRESS CANNOT BE SAVED: THE DISK IS FULL");
  p.update(0.2);
  EXPECT_EQ(p.notice(), "");
}

}  // namespace
}  // namespace vx::desktop
