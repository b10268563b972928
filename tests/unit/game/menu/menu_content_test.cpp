// The real main menu scene headless: its layout on the reference screen, and the persistent ad
// object made once however often the menu loads.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/ad.h"
#include "game/ads/custom_ads.h"
#include "game/content_scene.h"
#include "game/menu/main_menu_manager.h"
#include "platform/content/scene_loader.h"
#include "platform/core/fault.h"
#include "platform/services/trace.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace vx::test {
namespace {

class MenuScene : public ContentScene {
 protected:
  void SetUp() override {
    ContentScene::SetUp();
    listener = Trace::add_listener([this](const TraceEvent& e) {
      if (e.kind == "ads") ads.push_back(e.details);
    });
  }
  void TearDown() override {
    Trace::remove_listener(listener);
    ContentScene::TearDown();
  }

  std::vector<std::string> ads;
  int listener = 0;
};

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(MenuScene, TheAdObjectIsMadeOnceHoweverOftenTheMenuLoads) {
  for (int load = 0; load < 3; ++load) {
    ASSERT_TRUE(scenes.load_now(load == 1 ? 1 : 0)) << to_text(scenes.last_errors());
    engine.run_frames(3);
  }
  EXPECT_EQ(engine.world().find_components<Ad>(true).size(), 1u);
  EXPECT_EQ(ads, (std::vector<std::string>{"initialize", "show_banner bottom adaptive"}));
  EXPECT_TRUE(faults().empty());
}

// A phone layout: every control of the menu and of the open settings panel big enough to touch,
// on screen, apart from the others, and clear of the banner's strip at the bottom.
TEST_F(MenuScene, ControlsAreLargeApartAndClearOfTheBanner) {
  ASSERT_TRUE(scenes.load_now(0)) << to_text(scenes.last_errors());
  engine.run_frames(2);
  MainMenuManager& menu = *engine.world().find_components<MainMenuManager>().front();
  for (bool settings : {false, true}) {
    SCOPED_TRACE(settings ? "settings open" : "menu");
    const float folded = settings ? 1.0f : 0.0f;
    menu.Setting_pannel->transform().set_local_scale({1, folded, 1});
    menu.Setting_pannel_bg->transform().set_local_scale({1, folded, 1});
    std::vector<std::pair<std::string, ScreenRect>> controls;
    for (Button* b : Button::enabled_buttons(engine.world())) {
      const bool on_panel = b->transform().is_inside(menu.Setting_pannel->transform());
      if (on_panel != settings) continue;
      const ScreenRect r = b->component<UiRect>()->screen_rect();
      controls.emplace_back(b->name(), r);
      EXPECT_GE(r.size().x, 96) << b->name();
      EXPECT_GE(r.size().y, 96) << b->name();
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 60 && r.max.x <= 1280 && r.max.y <= 720) << b->name();
    }
    EXPECT_EQ(controls.size(), settings ? 6u : 7u);  // the menu has the battery bench too
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(overlap(controls[i].second, controls[j].second))
            << controls[i].first << " and " << controls[j].first;
  }
  for (const Label* t : engine.world().find_components<Label>(true))
    EXPECT_GE(t->font_size, 28) << t->name();
  // The play button's fill cycle needs three layers under one parent.
  EXPECT_GE(engine.world().find("Layers")->transform().child_count(), 3u);
  EXPECT_TRUE(faults().empty());
}

}  // namespace
}  // namespace vx::test
