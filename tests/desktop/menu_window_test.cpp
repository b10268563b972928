// The real content in a window (under Xvfb in the test suite): what the volume sliders do to the
// sound, the ad stand-ins on screen, and a share from the completion pop-up.
#include <set>
#include <string>

#include "desktop/gl_renderer.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/content/scene_loader.h"
#include "platform/render/sprite.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "window_fixture.h"

namespace vx::desktop {
namespace {

namespace fs = std::filesystem;

class MenuWindow : public WindowFixture {
 protected:
  void SetUp() override {
    // Addresses the menu opens are noted, not opened in a browser.
    Application::set_spawner([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    open_game(fs::path(VX_SOURCE_DIR) / "content", "desktop-menu-test");
    fs::create_directories(kShots);
  }
  void TearDown() override {
    WindowFixture::TearDown();
    Application::set_spawner({});
  }

  static inline const fs::path kShots = VX_DESKTOP_SHOTS;

  glm::vec2 centre_of(std::string_view name) {
    SceneObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->component<UiRect>()->screen_rect().center() : glm::vec2(0.0f);
  }
  // The shown frame, kept where a person can look at it.
  std::shared_ptr<Sprite> shot(const std::string& name) {
    std::shared_ptr<Sprite> frame = desktop_->read_frame();
    write_png((kShots / name).string(), frame->width, frame->height, frame->pixels());
    return frame;
  }
  static glm::ivec3 pixel(const Sprite& s, int x, int y_up) {
    const std::size_t i = (static_cast<std::size_t>(s.height - 1 - y_up) * s.width + x) * 4;
    return {s.pixels()[i], s.pixels()[i + 1], s.pixels()[i + 2]};
  }
  // Panels are drawn almost opaque over the game: a few levels of the game show through.
  static bool about(glm::ivec3 got, glm::ivec3 want) {
    const glm::ivec3 d = glm::abs(got - want);
    return d.x <= 4 && d.y <= 4 && d.z <= 4;
  }
  static std::size_t colours(const Sprite& s) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < s.pixels().size(); i += 4)
      seen.insert(s.pixels()[i] << 16 | s.pixels()[i + 1] << 8 | s.pixels()[i + 2]);
    return seen.size();
  }

  std::vector<std::string> opened;
};

TEST_F(MenuWindow, MovingTheMusicSliderChangesWhatIsHeardAtOnce) {
  const int start = loudest_after(1.0);
  if (start == 0) GTEST_SKIP() << "no sound device";
  // The settings control, then the panel's music slider, as a player's clicks.
  click(centre_of("SettingsButton"));
  SceneObject& panel = *find("SettingsPanel");
  ASSERT_TRUE(frames_until([&] { return panel.transform().local_scale().y == 1; }));
  shot("settings-panel.png");
  Slider& music = *find("MusicSlider")->component<Slider>();
  const ScreenRect track = find("MusicSlider")->component<UiRect>()->screen_rect();
  const float y = track.center().y;
  click({track.max.x - 1, y});
  EXPECT_NEAR(music.value, 1.0f, 0.01f);
  const int full = loudest_after(0.5);
  click({track.min.x + track.size().x * 0.3f, y});
  EXPECT_NEAR(music.value, 0.3f, 0.01f);
  const int quiet = loudest_after(0.5);
  // 0.8 is -20 dB, 1 is 0 dB, 0.3 is -70 dB: ten times louder, then next to nothing.
  EXPECT_GT(full, start * 5) << "from " << start;
  EXPECT_LT(quiet, start / 10 + 2);
  EXPECT_GT(start, 100);
}

TEST_F(MenuWindow, TheBannerAndTheAppOpenAdStandInAreOnScreen) {
  ASSERT_TRUE(frames_until([&] { return find("Ads") != nullptr; }));
  frames(5);
  const std::shared_ptr<Sprite> menu = shot("menu-with-banner.png");
  const Panels::Layout layout = desktop_->panels().layout(desktop_->screen_size());
  ASSERT_GT(layout.banner.size().x, 0);
  EXPECT_EQ(layout.banner.min.y, 0) << "at the bottom";
  // The strip's own colour across the bottom, the menu above it.
  const glm::ivec3 strip(38, 38, 43);
  EXPECT_TRUE(about(pixel(*menu, 10, 5), strip));
  EXPECT_TRUE(about(pixel(*menu, 1270, 55), strip));
  EXPECT_FALSE(about(pixel(*menu, 10, 70), strip));
  EXPECT_GT(colours(*menu), 1000u);

  window_event(SDL_WINDOWEVENT_MINIMIZED);
  frames(2);
  EXPECT_FALSE(desktop_->panels().modal()) << "going away shows nothing";
  window_event(SDL_WINDOWEVENT_RESTORED);
  frames(3);
  ASSERT_TRUE(desktop_->panels().modal()) << "back in the foreground: the app-open ad";
  const std::shared_ptr<Sprite> ad = shot("app-open-ad.png");
  EXPECT_TRUE(about(pixel(*ad, 10, 300), {10, 13, 18})) << "the full-screen panel";
  EXPECT_GT(colours(*ad), 3u) << "with its title, countdown and close control";
  const glm::vec2 close = layout.close.center();
  click(close);
  frames(2);
  EXPECT_FALSE(desktop_->panels().modal());
}

TEST_F(MenuWindow, AShareFromTheCompletionPopUpWritesAPictureOfTheFrame) {
  ASSERT_TRUE(SceneLoader::current().load_now(1));
  SceneObject& fade = *find("FadeScreen");
  frames_until([&] { return !fade.active_in_tree(); });  // past the workshop's opening fade
  // Shown here directly; the completion sequence shows it after a won job.
  LevelUIController& ui = *session_->engine().world().find_components<LevelUIController>().front();
  ui.CompletePopup_Pannel->set_active(true);
  frames(2);
  click(centre_of("ShareButton"));
  for (int i = 0; i < 60 && !desktop_->panels().modal(); ++i) frames(1);
  ASSERT_TRUE(desktop_->panels().modal()) << "the share stand-in";
  auto picture = load_sprite_png((data_ / "screenshot.png").string(), "screenshot");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, static_cast<int>(desktop_->screen_size().x));
  EXPECT_GT(colours(*picture), 500u) << "the workshop behind the pop-up, not one flat colour";
  const std::shared_ptr<Sprite> sheet = shot("share-stand-in.png");
  const Panels::Layout layout = desktop_->panels().layout(desktop_->screen_size());
  // The stand-in shows the picture itself in its frame.
  const glm::vec2 middle = layout.picture.center();
  EXPECT_FALSE(
      about(pixel(*sheet, static_cast<int>(middle.x), static_cast<int>(middle.y)), {20, 23, 28}));
  click(layout.share.center());
  frames(2);
  EXPECT_FALSE(desktop_->panels().modal());
}

}  // namespace
}  // namespace vx::desktop
