#include "driver/monkey.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "driver/monkey_survey.h"
#include "driver/path_resolver.h"
#include "driver/property_table.h"
#include "driver/runner.h"
#include "driver/script_lexer.h"
#include "platform/services/prefs_store.h"
#include "temp_folder.h"

namespace vx::driver {
namespace {

namespace fs = std::filesystem;

using test::read_file;

class MonkeyTest : public ::testing::Test {
 protected:
  void SetUp() override { driver_test::register_bench_classes(); }

  struct Outcome {
    int code = -1;
    std::string messages;
    std::string script;
    std::string trace;
  };
  Outcome play(const std::string& scene, double seconds, std::uint64_t seed = 1,
               fs::path data_dir = {}) {
    MonkeyOptions options;
    options.data_dir = std::move(data_dir);
    options.seconds = seconds;
    options.seed = seed;
    options.scene = scene;
    options.script_out = dir_ / (scene + ".vs");
    options.trace = dir_ / (scene + ".trace");
    std::ostringstream messages;
    Outcome out;
    out.code = run_monkey(options, driver_test::bench_hooks(), messages);
    out.messages = messages.str();
    out.script = read_file(options.script_out);
    out.trace = read_file(options.trace);
    return out;
  }
  // The monkey's script of a scene played again as a scenario script, with the same seed.
  Outcome replay(const std::string& scene, std::uint64_t seed = 1) {
    RunnerOptions options;
    options.script = dir_ / (scene + ".vs");
    options.seed = seed;
    options.trace = dir_ / (scene + ".replay");
    const driver_test::ScriptOutcome run = driver_test::play_on_bench(options);
    return {run.code, run.messages, "", run.trace};
  }

  test::TempFolder temp_{"monkey"};
  fs::path dir_ = temp_.path();
};

// Each way a run goes wrong stops it with exit 1, says why, and ends the script there with why;
// the script plays the run again up to that point, and a replay of a fault or an error line
// fails on it as the run did.
TEST_F(MonkeyTest, StopsOnAFaultAnErrorLineAndASoftLock) {
  struct Case {
    const char* scene;
    const char* why;
    int replay_code;
    const char* replay_says;
  };
  for (const Case& c : {
           Case{"Faulty",
                "a fault guard was hit: fault in click Control -> Crash: index 99 out of range", 1,
                "fault in click Control -> Crash: index 99 out of range"},
           Case{"Alarm", "an error line in the log: ", 1,
                "expected no trace line containing \"log error\""},
           // The curtain takes every tap but the control's, whose click changes nothing seen;
           // after 20 s the control is tried once more, to no avail.
           Case{"Trap", "a soft lock: nothing the player did changed the screen for 2", 0,
                " passed, 0 failed"},
       }) {
    SCOPED_TRACE(c.scene);
    Outcome out = play(c.scene, 120);
    EXPECT_EQ(out.code, 1) << out.messages;
    EXPECT_NE(out.messages.find(std::string("monkey: stopped: ") + c.why), std::string::npos)
        << out.messages;
    EXPECT_NE(out.script.find(std::string("s: ") + c.why), std::string::npos) << out.script;
    EXPECT_EQ(out.script.rfind("player\nstart \"", 400), out.script.find("player\n"));
    const Outcome again = replay(c.scene);
    EXPECT_EQ(again.code, c.replay_code) << again.messages;
    EXPECT_NE(again.messages.find(c.replay_says), std::string::npos) << again.messages;
    EXPECT_FALSE(out.trace.empty());
    EXPECT_EQ(again.trace, out.trace);
  }
}

// A run on a data folder that holds something begins its script with it, so that the script
// replays the run on a fresh folder.
TEST_F(MonkeyTest, ItsScriptBeginsWithWhatTheStoreHeld) {
  const fs::path data = dir_ / "data";
  {
    fs::create_directories(data);
    auto store = PrefsStore::open(data / kPrefsFileName);
    store->set_int("Level", 3);
    store->set_float("Volume", 0.5f);
  }
  Outcome out = play("Faulty", 30, 1, data);
  EXPECT_NE(
      out.script.find("player\npref set int \"Level\" 3\npref set float \"Volume\" 0.5\nstart"),
      std::string::npos)
      << out.script;
  const Outcome again = replay("Faulty");
  EXPECT_EQ(again.trace, out.trace);
}

// Walking (a look area that always turns the view) and a device that a drag turns always have
// something to change: no soft lock however long the player goes without a button.
TEST_F(MonkeyTest, AViewThatAlwaysAnswersIsNoLock) {
  for (const char* scene : {"Room", "Table"}) {
    SCOPED_TRACE(scene);
    Outcome out = play(scene, 240);
    EXPECT_EQ(out.code, 0) << out.messages;
    EXPECT_NE(out.messages.find("monkey: nothing found"), std::string::npos) << out.messages;
  }
}

// The paths the monkey writes for walks and steers reach what it meant, copies made as the game
// runs among them: their names are their original's, so they are reached through a component.
TEST(MonkeyPathTest, ReachesOriginalsAndCopies) {
  driver_test::register_bench_classes();
  register_core_properties();
  Engine engine;
  driver_test::bench_hooks().boot(engine, {});
  World& world = engine.world();
  SceneObject& root = *world.find("Root");
  SceneObject& arm = root.transform().child(0)->object();
  SceneObject& copy = world.copy(root);
  SceneObject& copied_arm = copy.transform().child(0)->object();
  struct Case {
    SceneObject* object;
    const char* path;
  };
  for (const Case& c : {Case{&root, "object \"Root\""}, Case{&arm, "object \"Arm\""},
                        Case{&copy, "BenchGadget#2"}, Case{&copied_arm, "BenchGadget#3"}}) {
    const std::optional<std::string> text = object_path_text(world, *c.object);
    ASSERT_TRUE(text) << c.path;
    EXPECT_EQ(*text, c.path);
    PathResolver resolver{world};
    const std::vector<Node> nodes = resolver.resolve(parse_whole_path(lex_line(*text)));
    ASSERT_EQ(nodes.size(), 1u) << *text;
    EXPECT_EQ(resolver.object_of(nodes[0]), c.object) << *text;
  }
}

}  // namespace
}  // namespace vx::driver
