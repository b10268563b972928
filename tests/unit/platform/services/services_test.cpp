#include "platform/services/services.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/content/sprite_resources.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/share.h"
#include "platform/services/trace.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// A headless engine with the services installed and every trace line collected.
class ServicesTest : public ::testing::Test {
 protected:
  // The data folder is set before the services are installed, and the listener joins afterwards,
  // so lines holds nothing the install may trace. Answers and faults are reset because an earlier
  // test in the same process may have changed them.
  ServicesTest() {
    Files::set_data_dir(folder);
    install_services(engine, true);
    listener = Trace::add_listener([this](const TraceEvent& e) { lines.push_back(e.line()); });
    AdService::set_answers({});
    ShareSheet::set_answer(ShareResult::Shared);
    clear_faults();
  }
  // Runs while the members still exist, which the listener needs: it holds this and writes to
  // lines. The other calls put shared settings back for the next test.
  ~ServicesTest() override {
    Trace::remove_listener(listener);
    AdService::set_answers({});
    ShareSheet::set_answer(ShareResult::Shared);
    Application::set_spawner({});
    Files::use_default_folders();
  }

  // Must stay above folder, whose initialiser reads it.
  test::TempFolder temp{"services"};
  fs::path folder = temp.path();
  Engine engine;
  Lines lines;
  int listener = 0;
};

// A headless frame lasts 1/60 s, so a completion that runs in frame 1 is traced at 0.01667, shown
// as 0.017, while calls made directly show 0.000.
struct TraceCase {
  const char* name;
  std::function<void()> calls;  // made on the main thread before frame 1
  Lines expected;               // trace lines until the end of frame 1
};

// Runs a table of calls, one fresh engine per row, and compares the trace lines of that row. The
// callbacks of all rows write to one answers list, which is checked once at the end, so adding or
// reordering rows with callbacks changes that final list too.
TEST_F(ServicesTest, EachStandInCallIsOneTraceLine) {
  std::vector<std::string> answers;
  // Copies what into the returned closure, because the parameter is gone by the time the callback
  // runs.
  auto note = [&](std::string what) { return [&answers, what] { answers.push_back(what); }; };
  auto earned = [&](bool e) { answers.push_back(e ? "earned" : "not earned"); };
  const TraceCase cases[] = {
      {"initialise, then the banner from its completion",
       [&] {
         // The banner is requested from inside the completion, so its line carries the time of
         // frame 1 and not that of the call.
         AdService::current().initialize([] {
           AdService::current().show_banner(BannerPosition::Bottom, BannerType::Adaptive);
         });
       },
       {"0.000 ads initialize", "0.017 ads show_banner bottom adaptive"}},
      {"banner and full-screen ads",
       [&] {
         AdService& ads = AdService::current();
         ads.hide_banner();
         ads.destroy_banner();
         ads.load_app_open();
         ads.show_app_open();
         ads.load_interstitial();
         ads.is_interstitial_ready();
         // Closing the ad leaves no trace line; it shows up only as the first entry of answers.
         ads.show_interstitial(note("interstitial closed"));
       },
       {"0.000 ads hide_banner", "0.000 ads destroy_banner", "0.000 ads load_app_open",
        "0.000 ads show_app_open", "0.000 ads load_interstitial",
        "0.000 ads is_interstitial_ready true", "0.000 ads show_interstitial"}},
      {"rewarded video earned",
       [&] {
         if (AdService::current().is_rewarded_video_available())
           AdService::current().show_rewarded_video(earned);
       },
       {"0.000 ads is_rewarded_video_available true", "0.000 ads show_rewarded_video",
        "0.017 ads rewarded_video_result true"}},
      {"rewarded interstitial not earned",
       [&] {
         // The fields not named keep their defaults, so the ad still shows and just the reward is
         // refused.
         AdService::set_answers({.reward_earned = false});
         AdService::current().show_rewarded_interstitial(earned);
       },
       {"0.000 ads show_rewarded_interstitial", "0.017 ads rewarded_interstitial_result false"}},
      {"rewarded video unavailable completes with false",
       [&] {
         AdService::set_answers({.rewarded_video_available = false});
         AdService::current().is_rewarded_video_available();
         // Showing an unavailable video still calls back, with false, so a caller waiting for the
         // result is not left hanging.
         AdService::current().show_rewarded_video(earned);
       },
       {"0.000 ads is_rewarded_video_available false", "0.000 ads show_rewarded_video",
        "0.017 ads rewarded_video_result false"}},
      {"analytics, strings quoted with escapes",
       [&] {
         Analytics& a = Analytics::current();
         a.initialize();
         a.design_event("Voltaryx:1.0:RateUS: Game RateUS");
         // The text holds quotes, a backslash and a line break; the trace escapes them, which
         // keeps the event on one line. The optional value follows the closing quote.
         a.design_event("say \"hi\"\\\n", 2.5f);
         a.progression_event(ProgressionStatus::Start, "LevelPhone");
         a.progression_event(ProgressionStatus::Complete, "LevelPhone");
         a.progression_event(ProgressionStatus::Fail, "LevelPhone");
       },
       {"0.000 analytics initialize", "0.000 analytics design \"Voltaryx:1.0:RateUS: Game RateUS\"",
        "0.000 analytics design \"say \\\"hi\\\"\\\\\\n\" 2.5",
        "0.000 analytics progression start \"LevelPhone\"",
        "0.000 analytics progression complete \"LevelPhone\"",
        "0.000 analytics progression fail \"LevelPhone\""}},
      {"share with the configured answer a frame later",
       [&] {
         ShareSheet::set_answer(ShareResult::NotShared, "com.example.chat");
         // The file is given by its full path but traced relative to the data folder, so the
         // expected line does not depend on the temporary folder's name.
         ShareRequest()
             .add_file((Files::cache_folder() / "shared img.png").string())
             .set_subject("Voltaryx")
             .set_text("Come play\nhttps://example.com/app\n")
             .set_url("com.example.voltaryx")
             .set_callback([&](ShareResult r, const std::string& target) {
               answers.push_back(std::string(name_of(r)) + " " + target);
             })
             .show();
       },
       {"0.000 share show files \"cache/shared img.png\" subject \"Voltaryx\" text \"Come "
        "play\\nhttps://example.com/app\\n\" url \"com.example.voltaryx\"",
        "0.017 share result not-shared \"com.example.chat\""}},
      {"addresses and vibration",
       [&] {
         Application::open_address("https://example.com/a b");
         Application::open_address("market://details?id=com.example.game");
         // A scheme that is not allowed is traced as refused, and an empty address gets a line of
         // its own without an address.
         Application::open_address("file:///etc/passwd");
         Application::open_address("");
         Application::vibrate();
       },
       {"0.000 url open \"https://example.com/a b\"",
        "0.000 url open \"market://details?id=com.example.game\"",
        "0.000 url refuse \"file:///etc/passwd\"", "0.000 url empty", "0.000 vibrate handset"}},
      {"files written and deleted, relative to the data folder",
       [&] {
         const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
         // A full path inside the data folder and a relative path are traced in the same form. The
         // second write also needs the shots folder, which the test does not create.
         Files::write_file((Files::data_folder() / "screenshot.png").string(), png);
         Files::write_file("shots/a.png", png);
         Files::delete_file("shots/a.png");
         // Deleting a file that does not exist leaves no trace line and, by the check at the end,
         // no fault.
         Files::delete_file("never-written.png");
       },
       {"0.000 file write \"screenshot.png\"", "0.000 file write \"shots/a.png\"",
        "0.000 file delete \"shots/a.png\""}},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine starts its clock at zero, so each row can expect 0.000 and 0.017 whatever ran
    // before it.
    Engine fresh;
    install_services(fresh, true);
    // Cleared after the install, so the row sees just its own lines; the ad answers are reset
    // because some rows change them.
    lines.clear();
    AdService::set_answers({});
    c.calls();
    fresh.frame(Engine::kHeadlessFrame);
    EXPECT_THAT(lines, ElementsAreArray(c.expected));
  }
  EXPECT_THAT(answers, ElementsAre("interstitial closed", "earned", "not earned", "not earned",
                                   "not-shared com.example.chat"));
  EXPECT_TRUE(faults().empty());
}

TEST_F(ServicesTest, CompletionsWaitForTheNextFrameInput) {
  bool ready = false;
  AdService::current().initialize([&] { ready = true; });
  EXPECT_FALSE(ready) << "a completion never runs inside the call";
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_TRUE(ready);
}

// Subscribers run on the thread that notifies, so the handler has to post to the executor to reach
// the main thread. Both posted actions then run in one frame, in the order they were posted.
TEST_F(ServicesTest, NotificationFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
  AdService& ads = AdService::current();
  std::thread::id main = std::this_thread::get_id();
  std::thread::id notified_on, ran_on;
  std::vector<AppState> shown;
  ads.app_state_notifier().subscribe([&](AppState state) {
    notified_on = std::this_thread::get_id();
    log::info(std::string("App State is ") + to_string(state));
    // state is captured by value because the handler has returned by the time the frame runs this.
    ads.main_thread_executor().post([&, state] {
      ran_on = std::this_thread::get_id();
      shown.push_back(state);
      if (state == AppState::Foreground) ads.show_app_open();
    });
  });
  std::thread backend([&] {
    ads.app_state_notifier().notify(AppState::Background);
    ads.app_state_notifier().notify(AppState::Foreground);
  });
  // Joining first makes it sound to read notified_on here and proves that both posts were made
  // before the frame.
  backend.join();
  EXPECT_NE(notified_on, main);
  EXPECT_TRUE(shown.empty()) << "nothing runs before the next frame";
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_EQ(ran_on, main);
  EXPECT_THAT(shown, ElementsAre(AppState::Background, AppState::Foreground));
  // A single line, since the background state shows no ad; its time is that of the frame that ran
  // the action, not of the notification.
  EXPECT_THAT(lines, ElementsAre("0.017 ads show_app_open"));
}

// The first action faults, which is recorded, and the second still runs in the same frame. What
// the second posts while the queue is being run waits, so ran goes from 1 to 2 over two frames and
// a handler that reposts itself cannot hold up a frame.
TEST_F(ServicesTest, AFaultingQueuedActionDoesNotStopTheOthers) {
  MainThreadExecutor& queue = AdService::current().main_thread_executor();
  int ran = 0;
  queue.post([] { fault("broken handler"); });
  queue.post([&] {
    ++ran;
    queue.post([&] { ++ran; });  // waits for the next frame
  });
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(faults().size(), 1u);
  engine.frame(Engine::kHeadlessFrame);
  EXPECT_EQ(ran, 2);
  clear_faults();
}

struct OpenerCase {
  const char* address;
  bool spawned;
  const char* opened = nullptr;  // what the opener is given, when not the address itself
};

// Leaves headless mode to reach the desktop opener, with a spawner that records the arguments
// instead of starting a program. The rows show that schemes match without regard to case and as a
// whole (fb passes, fbx does not), that a line break refuses an otherwise good address, and that
// shell characters go through unchanged.
TEST_F(ServicesTest, OpenerStartsXdgOpenWithTheAddressAsOneArgument) {
  Application::set_headless(false);
  Application::set_page_scheme("fb");
  std::vector<std::vector<std::string>> spawned;
  Application::set_spawner([&](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return true;
  });
  const OpenerCase cases[] = {
      {"https://example.com/page?a=1&b=2", true},
      {"http://example.com/; rm -rf ~", true},
      {"https://example.com/$(touch /tmp/owned)`id`", true},
      {"HTTPS://EXAMPLE.COM", true},
      // A desktop has no store app: a store address opens the store's web page.
      {"market://details?id=com.example.game", true,
       "https://play.google.com/store/apps/details?id=com.example.game"},
      {"MARKET://details?id=com.example.game", true,
       "https://play.google.com/store/apps/details?id=com.example.game"},
      {"fb://page/123", true},  // the page scheme of the settings
      {"FB://page/123", true},
      {"fbx://page/123", false},
      {"intent://page/123", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"example.com", false},
      {"https://example.com/\nsecond line", false},
      {"", false},
  };
  std::vector<std::string> unopened;
  // Captures the local list by reference, so it has to be removed before the test ends.
  Application::set_unopened_handler(
      [&](std::string_view address) { unopened.emplace_back(address); });
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(c.address);
    // Both lists are emptied per row so that a leftover entry cannot satisfy the next check.
    spawned.clear();
    unopened.clear();
    EXPECT_EQ(Application::open_address(c.address), c.spawned);
    // Refused addresses are told to the game; an empty one has nowhere to go and is not.
    EXPECT_EQ(unopened.size(), c.spawned || c.address[0] == '\0' ? 0u : 1u);
    if (c.spawned)
      EXPECT_THAT(spawned, ElementsAre(ElementsAre("xdg-open", c.opened ? c.opened : c.address)));
    else
      EXPECT_TRUE(spawned.empty());
  }
  Application::set_page_scheme("");
  // The same address was opened in the table above; only the page scheme has changed. The last row
  // spawned nothing, so spawned is still empty here.
  Application::open_address("fb://page/123");
  EXPECT_TRUE(spawned.empty()) << "without a page scheme in the settings, none is open";

  // An opener that cannot be started: not opened, and the game is told.
  unopened.clear();
  Application::set_spawner([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(Application::open_address("https://example.com"));
  EXPECT_THAT(unopened, ElementsAre("https://example.com"));
  // Headless, a script's outside world can say the same.
  Application::set_headless(true);
  Application::set_opener_fails(true);
  EXPECT_FALSE(Application::open_address("https://example.com"));
  Application::set_opener_fails(false);
  EXPECT_TRUE(Application::open_address("https://example.com"));
  // One entry from the failing spawner and one from the failing headless opener; the successful
  // open in between the checks adds none.
  EXPECT_EQ(unopened.size(), 2u);
  Application::set_unopened_handler({});
  Application::set_spawner({});
}

// The file name would be several commands to a shell. Finding it on disk under exactly that name
// shows the argument arrived in one piece. A program that does not exist is reported through the
// return value.
TEST_F(ServicesTest, SpawnExecsTheArgumentVectorWithoutAShell) {
  fs::path made = folder / "a; touch b $(touch c)";
  ASSERT_TRUE(Application::spawn_detached({"touch", made.string()}));
  // The program runs detached, so its file appears some time after the call returns; this waits up
  // to 500 times 10 ms, about 5 seconds.
  for (int i = 0; i < 500 && !fs::exists(made); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(made));
  EXPECT_FALSE(fs::exists(folder / "b") || fs::exists(folder / "c"));
  EXPECT_FALSE(Application::spawn_detached({"vx-no-such-program"}));
}

// The whole chain sits in one try, so whichever call throws, the caller ends in the same fallback
// with the same message. Using an empty object is a different matter and raises a Fault, which a
// handler for AndroidError is not meant to cover.
TEST_F(ServicesTest, AndroidBridgeFailsSoTheGuardedCallerTakesItsFallback) {
  std::string taken;
  try {
    AndroidObject activity = AndroidBridge::current_activity();
    AndroidObject packages =
        activity.call_object("getPackageManager").call_object("getInstalledPackages", {0});
    taken = "bridge " + std::to_string(packages.call_int("size"));
  } catch (const AndroidError& e) {
    taken = std::string("fallback: ") + e.what();
  }
  EXPECT_EQ(taken, "fallback: not on Android");
  EXPECT_THROW(AndroidObject().get_string_field("packageName"), Fault);
}

TEST_F(ServicesTest, DesktopAnalyticsAppendsOneJsonLinePerEvent) {
  Analytics::current().set_journal(folder / "analytics.jsonl");
  // Moves the clock to 1/60 s so the journal's time is not zero; it is written in full there,
  // unlike the three decimals of the trace.
  engine.frame(Engine::kHeadlessFrame);
  Analytics::current().design_event("Voltaryx:1.0:Like: Game Like");
  Analytics::current().progression_event(ProgressionStatus::Fail, "LevelRadio");
  // Read while the services are still running, so the events must have reached the file by the
  // time their calls return.
  std::ifstream in(folder / "analytics.jsonl");
  Lines journal;
  for (std::string line; std::getline(in, line);) journal.push_back(line);
  EXPECT_THAT(
      journal,
      ElementsAre(
          R"({"event":"design","id":"Voltaryx:1.0:Like: Game Like","time":0.016666666666666666})",
          R"({"event":"progression","id":"LevelRadio","status":"fail","time":0.016666666666666666})"));
}

// The loader returns null, so every load gives null and the results alone cannot tell the cases
// apart. The asked list does: one entry means the missing file and the path outside the root were
// turned down before the loader was called.
TEST_F(ServicesTest, ResourcesLoadPicturesByPathUnderTheRoot) {
  fs::create_directories(folder / "Promos");
  std::ofstream(folder / "Promos" / "0Ad.png") << "png";
  SpriteResources::set_root(folder);
  std::vector<std::string> asked;
  SpriteResources::set_sprite_loader([&](const fs::path& file, const std::string& name) {
    // The file gets its .png from the lookup, while the name handed on is the last part of the
    // path without it: Promos/0Ad becomes 0Ad.
    asked.push_back(file.lexically_relative(folder).generic_string() + " as " + name);
    return std::shared_ptr<const Sprite>();
  });
  EXPECT_EQ(SpriteResources::load_sprite("Promos/0Ad"), nullptr);
  EXPECT_EQ(SpriteResources::load_sprite("Promos/27Ad"), nullptr) << "no such file";
  EXPECT_EQ(SpriteResources::load_sprite("../Promos/0Ad"), nullptr) << "outside the root";
  EXPECT_THAT(asked, ElementsAre("Promos/0Ad.png as 0Ad"));
  // The loader refers to locals of this test and the root to its temporary folder, so both are
  // replaced before they go away.
  SpriteResources::set_sprite_loader({});
  SpriteResources::set_root(fs::path(VX_SOURCE_DIR) / "content" / "resources");
}

}  // namespace
}  // namespace vx
