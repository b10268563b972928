#include "driver/session_recorder.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "platform/services/prefs_store.h"
#include "temp_folder.h"

namespace vx::driver {
namespace {

namespace fs = std::filesystem;

// A player's input frame by frame, as a window would hand it over; the window closes after the
// last frame.
struct FakeWindow {
  std::deque<std::vector<InputEvent>> frames;
  InputSource source() {
    return {[this] {
              if (frames.empty()) return std::vector<InputEvent>{};
              std::vector<InputEvent> batch = std::move(frames.front());
              frames.pop_front();
              return batch;
            },
            [this] { return frames.empty(); }};
  }
};

class SessionRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { driver_test::register_bench_classes(); }

  driver_test::ScriptOutcome record(FakeWindow& window, const fs::path& data) {
    SessionRecorder recorder(dir_ / "session.vs", window.source(), 0);
    std::string why;
    EXPECT_TRUE(recorder.open(why)) << why;
    RunnerOptions options;
    options.data_dir = data;
    options.trace = dir_ / "window.trace";
    options.feed = &recorder;
    return driver_test::play_on_bench(options);
  }

  test::TempFolder temp_{"recorder"};
  fs::path dir_ = temp_.path();
};

// The recording says in the runner's words what the hands did, begins with the store, and
// replays on a fresh folder to the trace and the state of the recorded run.
TEST_F(SessionRecorderTest, RecordsThePlayersInputAsAScriptThatReplaysTheRun) {
  const fs::path data = dir_ / "data";
  {
    fs::create_directories(data);
    auto store = PrefsStore::open(data / kPrefsFileName);
    store->set_int("coins", 5);
    store->set_float("volume \"main\"", 0.25f);
  }
  FakeWindow window;
  const glm::vec2 lamp{640, 360}, floor{40, 40};
  window.frames = {
      {},
      {InputEvent::down(0, lamp)},  // a tap on the lamp's control
      {},
      {InputEvent::up(0, lamp)},
      {InputEvent::down(0, floor), InputEvent::move(0, {60, 40}), InputEvent::move(0, {80, 40})},
      {InputEvent::up(0, {80, 40})},
      {InputEvent::down(1, lamp)},  // a finger taps the control while the mouse is up
      {InputEvent::up(1, lamp), InputEvent::key_down("w")},
      {InputEvent::key_up("w"), InputEvent::key_down("F12"), InputEvent::wheel(-1)},
      {InputEvent::down(0, lamp)},  // pressed on the control, let go away from it: no tap
      {InputEvent::move(0, floor)},
      {InputEvent::up(0, floor)},
      {},
  };
  driver_test::ScriptOutcome recorded = record(window, data);
  ASSERT_EQ(recorded.code, 0) << recorded.messages;
  std::ifstream in(dir_ / "session.vs");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string body = text.substr(text.find("player\n"));
  EXPECT_EQ(body,
            "player\n"
            "pref set int \"coins\" 5\n"
            "pref set float \"volume \\\"main\\\"\" 0.25\n"
            "start\n"
            "frames 3\n"
            "press Lamp.Toggle\n"
            "pointer down 40 40\n"
            "pointer move 80 40\n"
            "pointer up 80 40\n"
            "finger 1 down 640 360\n"
            "finger 1 up 640 360\n"
            "key w down\n"
            "key w up\n"
            "scroll -1\n"
            "frames 2\n"
            "pointer down 640 360\n"
            "pointer move 40 40\n"
            "pointer up 40 40\n"
            "frames 1\n");
  std::ofstream(dir_ / "session.vs", std::ios::app) << "expect Lamp.lit == false\n";
  RunnerOptions replay;
  replay.script = dir_ / "session.vs";
  replay.trace = dir_ / "replay.trace";
  driver_test::ScriptOutcome replayed = driver_test::play_on_bench(replay);
  EXPECT_EQ(replayed.code, 0) << replayed.messages;
  EXPECT_EQ(replayed.trace, recorded.trace);
  EXPECT_NE(replayed.trace.find("pref set int \"coins\" 5"), std::string::npos) << replayed.trace;
}

}  // namespace
}  // namespace vx::driver
