// The share flows against the headless services: the capture is a real picture of the interface,
// the one-shot hook, and the bounded wait for a picture that never comes.
#include "game/sharing/sharing.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/services/files.h"
#include "platform/services/services.h"
#include "platform/services/share.h"
#include "platform/services/trace.h"
#include "platform/setup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_rect.h"
#include "temp_folder.h"

namespace vx::test {
namespace {

// Runs a Sharing object in a headless engine whose data folder is a temp folder. Two records tell
// the tests what happened: lines holds the details of the trace events and logged the log text.
// Requests are made in the test body, and frames run by seconds() then carry them on.
class SharingTest : public ::testing::Test {
 protected:
  SharingTest() {
    ClassRegistry::add(Sharing::class_desc());
    Files::set_data_dir(temp.path());
    install_world_services(engine);
    install_ui(engine);
    install_services(engine, true);
    listener = Trace::add_listener([this](const TraceEvent& e) { lines.push_back(e.details); });
    sink = log::add_sink([this](log::Level, std::string_view text) { logged.emplace_back(text); });
    ShareSheet::set_answer(ShareResult::Shared);
    clear_faults();
    // A screen of two colours: a red panel on the left half over the background.
    SceneObject& canvas = engine.world().create_object("Canvas");
    canvas.add_component<UiRect>();
    canvas.add_component<Canvas>();
    SceneObject& panel = engine.world().create_object("Panel");
    panel.transform().set_parent(&canvas.transform(), false);
    auto& rect = panel.add_component<UiRect>();
    // Zero size adds nothing to the anchors, so the panel is exactly the left half and one colour
    // over its full height.
    rect.set_anchors({0, 0}, {0.5f, 1});
    rect.size = {0, 0};
    panel.add_component<Image>().color = {1, 0, 0, 1};
    sharing = &engine.world().create_object("Sharing").add_component<Sharing>();
    engine.frame(Engine::kHeadlessFrame);
  }
  // The share answer and the data folder are static, so they are put back for the tests that
  // follow; both callbacks hold this and have to go with it.
  ~SharingTest() override {
    Trace::remove_listener(listener);
    log::remove_sink(sink);
    ShareSheet::set_answer(ShareResult::Shared);
    Files::use_default_folders();
  }

  // Adding 0.5 rounds to the nearest frame: 0.2 gives 12 and 4.9 gives 294, even if the product
  // falls a hair short.
  void seconds(double s) { engine.run_frames(static_cast<int>(s * 60 + 0.5)); }
  // Counts the lines that contain the text, not its occurrences; a line with two matches adds one.
  static int count_in(const std::vector<std::string>& all, const std::string& text) {
    int n = 0;
    for (const std::string& l : all) n += l.find(text) != std::string::npos;
    return n;
  }
  int count(const std::string& text) const { return count_in(lines, text); }
  int logged_count(const std::string& text) const { return count_in(logged, text); }

  TempFolder temp{"sharing"};
  Engine engine;
  std::vector<std::string> lines, logged;
  int listener = 0, sink = 0;
  Sharing* sharing = nullptr;
};

TEST_F(SharingTest, TheCaptureIsAPictureOfTheScreenAndACompletedShareRunsTheHookOnce) {
  int hook_runs = 0;
  // The hook refers to a local, so it must be gone before the test ends; the completed share
  // empties it.
  Sharing::AppShared = [&] { ++hook_runs; };
  ShareSheet::set_answer(ShareResult::NotShared);
  sharing->ShareScreenshotWithText(nullptr);
  EXPECT_FALSE(std::filesystem::exists(temp / "screenshot.png")) << "written once drawn";
  seconds(0.2);
  auto shot = load_sprite_png((temp / "screenshot.png").string(), "shot");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, Screen::width());
  EXPECT_EQ(shot->height, Screen::height());
  // Four bytes a pixel, row by row; the alpha is left out. The panel fills the full height, so the
  // samples hold whichever row comes first.
  auto pixel = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * shot->width + x) * 4;
    return std::vector<int>{shot->pixels()[i], shot->pixels()[i + 1], shot->pixels()[i + 2]};
  };
  EXPECT_EQ(pixel(10, 10), (std::vector<int>{255, 0, 0})) << "the panel";
  EXPECT_NE(pixel(shot->width - 10, 10), pixel(10, 10)) << "and the background beside it";
  EXPECT_EQ(count("show files \"screenshot.png\" subject \"Voltaryx\""), 1);
  EXPECT_EQ(hook_runs, 0) << "a share that did not complete runs no hook";

  ShareSheet::set_answer(ShareResult::Shared);
  // The hook is still set after the uncompleted share, so this one finds it.
  sharing->ShareScreenshotWithText(nullptr);
  seconds(0.2);
  EXPECT_EQ(hook_runs, 1);
  EXPECT_FALSE(Sharing::AppShared) << "one-shot";
  sharing->ShareScreenshotWithText(nullptr);
  seconds(0.2);
  EXPECT_EQ(hook_runs, 1);
  EXPECT_EQ(count("show files"), 3);
  EXPECT_TRUE(faults().empty());
}

TEST_F(SharingTest, AGivenTextureIsWrittenAtOnceAndSharedOnTheFirstStep) {
  auto texture = std::make_shared<Sprite>();
  texture->width = 2;
  texture->height = 2;
  texture->pixels().assign(16, 128);
  sharing->ShareScreenshotWithText(texture);
  // No frame has run since the call, so the write and the share both happened inside it.
  EXPECT_EQ(count("write \"screenshot.png\""), 1);
  EXPECT_EQ(count("show files \"screenshot.png\""), 1) << "no wait when the file is there";
  // Width 2 shows that the file holds the given texture and not a capture of the screen.
  EXPECT_EQ(load_sprite_png((temp / "screenshot.png").string(), "t")->width, 2);
}

TEST_F(SharingTest, TheWaitForAPictureThatNeverComesEndsAfterFiveSeconds) {
  Screen::set_software_reader({});  // nothing to capture from: no picture is written
  sharing->ShareScreenshotWithText(nullptr);
  seconds(4.9);
  EXPECT_EQ(logged_count("did not appear"), 0);
  // 294 and 12 frames make 306, past the 300 of five seconds.
  seconds(0.2);
  EXPECT_EQ(
      logged_count("share: screenshot.png did not appear within 5 seconds; nothing is shared"), 1);
  EXPECT_EQ(count("show files"), 0);
  // A picture that turns up later releases nothing.
  const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
  ASSERT_TRUE(Files::write_file((temp / "screenshot.png").string(), png));
  // A wait still pending would find the file during this second and show it.
  seconds(1);
  EXPECT_EQ(count("show files"), 0);
  EXPECT_TRUE(faults().empty());
}

TEST_F(SharingTest, DeletingSavedPicturesTakesOnlyThePicturesOfTheDataFolder) {
  // The files all get the same four bytes, so the name decides: notes.txt stays although it begins
  // like a picture, and sub/deep.png stays because it is not directly in the folder.
  const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
  for (const char* name :
       {"a.png", "01-02-2026_10:00:00_screenshot.png", "notes.txt", "sub/deep.png"})
    ASSERT_TRUE(Files::write_file((temp / name).string(), png));
  sharing->Clear_SavedScreenShots();
  EXPECT_FALSE(std::filesystem::exists(temp / "a.png"));
  EXPECT_FALSE(std::filesystem::exists(temp / "01-02-2026_10:00:00_screenshot.png"));
  EXPECT_TRUE(std::filesystem::exists(temp / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(temp / "sub/deep.png"));
  sharing->Clear_SavedScreenShots();  // nothing left to delete: nothing happens
  EXPECT_TRUE(faults().empty());
}

}  // namespace
}  // namespace vx::test
