// Runs the real desktop loop in a window (under Xvfb in the test suite): events go through SDL's
// queue exactly as a player's would.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "desktop/gl_renderer.h"
#include "platform/audio/audio.h"
#include "platform/content/content_error.h"
#include "platform/physics/pointer_events.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/services/ads.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "window_fixture.h"

namespace vx::desktop {
namespace {

// Gives each test its own window and session on the fixture content, with an emptied data folder,
// so that nothing pressed or saved in one test reaches the next. Where no window can be opened,
// open_game skips the test.
class DesktopWindow : public WindowFixture {
 protected:
  void SetUp() override { open_game(VX_DESKTOP_FIXTURES, "desktop-window-test"); }
  SceneObject* pressed_collider() { return session_->engine().module<PointerEvents>()->pressed(); }
};

TEST_F(DesktopWindow, ClickOnAButtonRunsItsOperationAndNotTheColliderBehind) {
  SceneObject* button = find("PlayButton");
  SceneObject* marker = find("Marker");
  ASSERT_TRUE(button && marker);
  const glm::vec2 centre = button->component<UiRect>()->screen_rect().center();

  mouse(SDL_MOUSEMOTION, centre);
  mouse(SDL_MOUSEBUTTONDOWN, centre);
  frames(2);
  // Checked while the button is still held: a press that the interface takes must not reach the
  // wall behind it. Marker going inactive further down is the visible effect of the button's
  // operation.
  EXPECT_EQ(pressed_collider(), nullptr);
  mouse(SDL_MOUSEBUTTONUP, centre);
  frames(2);
  EXPECT_FALSE(marker->active_flag());

  // The wall behind the button is pressable where no interface covers it.
  const glm::vec2 open{640, 600};
  mouse(SDL_MOUSEMOTION, open);
  mouse(SDL_MOUSEBUTTONDOWN, open);
  frames(2);
  ASSERT_NE(pressed_collider(), nullptr);
  EXPECT_EQ(pressed_collider()->name(), "Wall");
  mouse(SDL_MOUSEBUTTONUP, open);
  frames(2);
}

TEST_F(DesktopWindow, ATapCountsOnceThoughSdlAlsoReportsItAsAMouseClick) {
  Button* button = find("PlayButton")->component<Button>();
  int clicks = 0;
  button->add_listener([&] { ++clicks; });
  const glm::vec2 centre = button->component<UiRect>()->screen_rect().center();
  const glm::vec2 size = desktop_->screen_size();
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event f{};
    f.type = type;
    f.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window with y down, while screen_rect is in
    // pixels with y up, hence the division and the flip.
    f.tfinger.x = centre.x / size.x;
    f.tfinger.y = 1 - centre.y / size.y;
    SDL_PushEvent(&f);
    SDL_Event m{};
    m.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // This id is how SDL marks a mouse event it made from a touch. Without it the pair would look
    // like a real second click and the count would be 2.
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = static_cast<int>(centre.x);
    m.button.y = static_cast<int>(size.y - centre.y);
    SDL_PushEvent(&m);
    frames(2);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopWindow, TheInterfaceScalesWithTheWindow) {
  const auto width = [&] {
    return find("PlayButton")->component<UiRect>()->screen_rect().size().x;
  };
  EXPECT_FLOAT_EQ(width(), 240);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 480);
  // The window system applies a resize in its own time, so the loop steps until the new size
  // arrives, for at most 20 waits of 10 ms.
  for (int i = 0; i < 20 && desktop_->screen_size().x != 640; ++i) {
    SDL_Delay(10);
    frames(1);
  }
  ASSERT_EQ(desktop_->screen_size(), glm::vec2(640, 480));
  EXPECT_EQ(Screen::size(), glm::vec2(640, 480));
  EXPECT_FLOAT_EQ(width(), 120);  // the smaller side's scale: 640 / 1280
}

TEST_F(DesktopWindow, TextIsRenderedAgainOnlyWhenItChanges) {
  const TextCache& cache = desktop_->renderer().text_cache();
  // The frames run by open_game have already rendered the visible texts, so the count starts above
  // zero and must stand still while nothing changes.
  const std::size_t before = cache.renders();
  EXPECT_GT(before, 0u);
  frames(10);
  EXPECT_EQ(cache.renders(), before);
  find("Label")->component<Label>()->text = "Hidden";
  frames(10);
  EXPECT_EQ(cache.renders(), before + 1);
  find("Title")->component<Label>()->color.a = 0.5f;  // a fade is not a new texture
  frames(2);
  EXPECT_EQ(cache.renders(), before + 1);
}

// The start screen stands still: its frames are not drawn again until something shows a change
// (or the window may have lost its picture).
TEST_F(DesktopWindow, OnlyAFrameThatCanLookDifferentIsDrawn) {
  desktop_->set_draws_only_changes(true);
  const glm::vec2 play = find("PlayButton")->component<UiRect>()->screen_rect().center();
  // The order matters: the last case lets go of the button that the case before it pressed. It
  // does so 1000 pixels higher, off the button, so that the held look ends without a click on it.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"text changed", [&] { find("Title")->component<Label>()->text = "Changed"; }},
      {"window exposed",
       [] {
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         SDL_PushEvent(&e);
       }},
      {"button held", [&] { mouse(SDL_MOUSEBUTTONDOWN, play); }},
      {"button let go", [&] { mouse(SDL_MOUSEBUTTONUP, play + glm::vec2(0, 1000)); }},
  };
  // Lets the changes left over from opening the game be drawn before the counting starts.
  frames(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const long before = desktop_->frames_drawn();
    frames(10);
    // At most the once-a-second redraw.
    EXPECT_LE(desktop_->frames_drawn(), before + 1);
    // Read again because the periodic redraw may have raised the count during the ten still
    // frames. The change must then show in the very next frame, not some frames later.
    const long still = desktop_->frames_drawn();
    c.change();
    frames(1);
    EXPECT_EQ(desktop_->frames_drawn(), still + 1);
  }
}

TEST_F(DesktopWindow, AFullScreenAdTakesThePointerUntilClosed) {
  bool closed = false;
  AdService::current().show_interstitial([&] { closed = true; });
  frames(2);
  ASSERT_TRUE(desktop_->panels().modal());
  const glm::vec2 centre = find("PlayButton")->component<UiRect>()->screen_rect().center();
  mouse(SDL_MOUSEBUTTONDOWN, centre);
  mouse(SDL_MOUSEBUTTONUP, centre);
  frames(3);
  EXPECT_TRUE(find("Marker")->active_flag());  // the game did not see the click
  // The close button's place comes from the same layout call with the current screen size, in the
  // bottom-left pixels that mouse() expects.
  const glm::vec2 close = desktop_->panels().layout(desktop_->screen_size()).close.center();
  mouse(SDL_MOUSEBUTTONDOWN, close);
  mouse(SDL_MOUSEBUTTONUP, close);
  frames(3);
  EXPECT_FALSE(desktop_->panels().modal());
  EXPECT_TRUE(closed);
}

TEST_F(DesktopWindow, AStoreThatCannotSaveSaysSoOnceInTheWindow) {
  const auto data = std::filesystem::temp_directory_path() / "vx-desktop-unsaved-test";
  std::filesystem::remove_all(data);
  // A folder sits where SQLite wants its write-ahead log file, so the store cannot write there
  // whatever rights the user running the test has.
  std::filesystem::create_directories(data / "prefs.db-wal");
  auto store = PrefsStore::open(data / "prefs.db");
  PrefsStore* session_store = Prefs::bound();
  Prefs::bind(store.get());
  frames(2);
  EXPECT_TRUE(desktop_->panels().notice().starts_with("PROGRESS CANNOT BE SAVED: THE SAVE "))
      << desktop_->panels().notice();
  // Clears the first notice so that a second one would show. The next set_int still works in
  // memory, as the read below proves, but must not bring the notice back.
  desktop_->panels().show_notice("");
  Prefs::set_int("coins", 5);
  frames(2);
  EXPECT_EQ(desktop_->panels().notice(), "") << "once a session";
  EXPECT_EQ(Prefs::get_int("coins"), 5);
  // Prefs holds a bare pointer, so the session's store is bound again before the temporary one is
  // destroyed. The folder goes last, once the store no longer uses it.
  Prefs::bind(session_store);
  store.reset();
  std::filesystem::remove_all(data);
}

TEST_F(DesktopWindow, GoingToTheBackgroundReachesTheAdNotifier) {
  std::vector<AppState> seen;
  AdService::current().app_state_notifier().subscribe([&](AppState s) { seen.push_back(s); });
  // Losing and regaining focus gives nothing, minimising gives Background, the focus loss that
  // follows gives nothing, and restoring gives Foreground: two notices from five events.
  for (Uint8 ev :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    SDL_PushEvent(&e);
  }
  frames(2);
  // Focus moving to another window is no background; losing it while minimised is no second
  // notice.
  EXPECT_EQ(seen, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST(DesktopGles, TheShadersBuildAsGles3) {
  std::string why;
  auto desktop = Desktop::open({.hidden = true, .gles = true}, &why);
  if (!desktop) GTEST_SKIP() << why;
  if (!desktop->gles()) GTEST_SKIP() << "no GLES 3.0 context here";
  EXPECT_TRUE(desktop->renderer().ok());
  desktop->renderer().begin_frame({64, 64});
  desktop->renderer().draw_rect({{0, 0}, {32, 64}}, Color::red());
  // Four bytes a pixel: px[0] is the red of the first pixel and px[252] that of the last one in
  // the same row. The rectangle spans the full height, so it does not matter which row is read
  // first.
  const auto px = desktop->renderer().read_pixels();
  EXPECT_EQ(px[0], 255);            // left: the red rectangle
  EXPECT_LT(px[(64 - 1) * 4], 60);  // right: the clear colour
}

TEST_F(DesktopWindow, MusicLoopsInItsGroupAtTheGroupsGain) {
  // The fixture's music: a tone of amplitude 3000 at volume 0.2, looping in "BG", one second long.
  const int full = loudest_after(1.5);
  // Zero means that nothing audible was written, and there is nothing to compare the gains with.
  if (full == 0) GTEST_SKIP() << "no sound device";
  EXPECT_NEAR(full, 600, 40);
  ASSERT_TRUE(Mixer::instance().set_parameter("BG_VOL", -6.0206f));  // half the gain
  // -6.0206 dB is 10^(-6.0206 / 20) = 0.5, so 600 becomes 300. Half a second passes first so that
  // the last tenth, which is measured, holds only sound made after the change. At -80 dB the
  // factor is 0.0001 and 300 falls below one step.
  EXPECT_NEAR(loudest_after(0.5), 300, 30);
  ASSERT_TRUE(Mixer::instance().set_parameter("MASTER_VOL", -80));
  EXPECT_LT(loudest_after(0.5), 5);
}

}  // namespace
}  // namespace vx::desktop
