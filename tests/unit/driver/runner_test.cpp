/*
 * Plays scenario scripts on the bench scenes and compares the exit code, messages and trace of
 * each run. The tests go through run, most of them by way of run_text, which first writes the
 * script as inline.vs; that is why the expected messages begin with that name and a line number.
 * The expected codes follow one scheme: 0 for a script that passes, 1 for a failed expectation or
 * a fault in game code, 2 for a script that is refused or cannot be carried out.
 */
#include "driver/runner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "temp_folder.h"

namespace vx::driver {
namespace {

namespace fs = std::filesystem;

using Outcome = driver_test::ScriptOutcome;

using test::read_file;

// GoogleTest makes a new fixture object for each test, so tests do not share a folder. Runs within
// one test do: each overwrites trace.txt, and run_text overwrites inline.vs.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { driver_test::register_bench_classes(); }

  Outcome run(const fs::path& script, fs::path data_dir = {}, fs::path shots = {}) {
    RunnerOptions options;
    options.script = script;
    options.data_dir = std::move(data_dir);
    options.shots = std::move(shots);
    options.trace = dir_ / "trace.txt";
    return driver_test::play_on_bench(options);
  }
  Outcome run_text(const std::string& text, fs::path data_dir = {}, fs::path shots = {}) {
    fs::path script = dir_ / "inline.vs";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before run opens it.
    std::ofstream(script) << text;
    return run(script, std::move(data_dir), std::move(shots));
  }

  // Must stay above dir_, since members are initialised in the order they are declared and dir_
  // takes its path from here.
  test::TempFolder temp_{"runner"};
  fs::path dir_ = temp_.path();
};

std::string last_line(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  // Without a newline rfind gives npos, and npos + 1 wraps to 0, so a single line is returned
  // whole. "a\nb\n\n" gives "b".
  return t.substr(t.rfind('\n') + 1);
}

// Each script under fixtures/scripts states its exit code (`# exit: N`) and lines its messages
// must contain (`# stderr: TEXT`).
TEST_F(RunnerTest, FixtureScriptsEndAsTheySay) {
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VX_TEST_FIXTURES) / "scripts")) {
    if (entry.path().extension() != ".vs") continue;
    ++scripts;
    SCOPED_TRACE(entry.path().filename().string());
    // A script without an exit line keeps -1 and so does not match the codes 0, 1 and 2 that runs
    // end with.
    int want_code = -1;
    std::vector<std::string> want_messages;
    std::istringstream lines(read_file(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      // rfind with position 0 matches only at the start of the line, so an indented header is
      // ignored. The lengths 8 and 10 cut off the two prefixes, and must change with them.
      if (line.rfind("# exit: ", 0) == 0) want_code = std::stoi(line.substr(8));
      if (line.rfind("# stderr: ", 0) == 0) want_messages.push_back(line.substr(10));
    }
    Outcome out = run(entry.path());
    EXPECT_EQ(out.code, want_code) << out.messages;
    for (const auto& m : want_messages)
      EXPECT_NE(out.messages.find(m), std::string::npos) << "missing: " << m << "\n"
                                                         << out.messages;
    EXPECT_NE(last_line(out.messages).find(" passed, "), std::string::npos) << out.messages;
  }
  // Keeps the test from passing when the folder holds no scripts.
  EXPECT_GT(scripts, 0);
}

// nested(2, "frames 1\n") gives two repeat lines, the frames line and two end lines. The inside
// has to end in a newline, or the first end would join its last line.
std::string nested(int depth, const std::string& inside) {
  std::string text;
  for (int k = 0; k < depth; ++k) text += "repeat 1\n";
  text += inside;
  for (int k = 0; k < depth; ++k) text += "end\n";
  return text;
}

// A script is refused by its file and line before it can cost the stack or the memory; what
// the limits admit runs, however it nests.
TEST_F(RunnerTest, ScriptsBeyondTheLimitsAreRefusedByLine) {
  struct Case {
    std::string script;
    int code;
    std::string message;
  } cases[] = {
      {nested(100000, "frames 1\n"), 2, "inline.vs:65: repeats nested deeper than 64"},
      {"start\n" + std::string(5000, ' ') + "frames 1\n", 2,
       "inline.vs:2: a line longer than 4096 characters"},
      {"start\n" + std::string(9u << 20, '\n'), 2,
       "inline.vs:8388604: the script is larger than 8388608 bytes"},
      // Every level of a player's repeats started the game: once checked it is not checked again.
      {"player\n" + nested(64, "start\nframes 1\n"), 0, "0 passed, 0 failed"},
      {"player\n" + nested(64, "pref set int a 1\nstart\n"), 2,
       "inline.vs:66: pref set after start reaches into the game"},
  };
  for (const auto& c : cases) {
    Outcome out = run_text(c.script);
    EXPECT_EQ(out.code, c.code) << c.message;
    EXPECT_NE(out.messages.find(c.message), std::string::npos) << out.messages.substr(0, 400);
  }
  Outcome endless = run("/dev/zero");
  EXPECT_EQ(endless.code, 2);
  EXPECT_NE(endless.messages.find("/dev/zero:1: the script is larger than"), std::string::npos)
      << endless.messages;
}

TEST_F(RunnerTest, TraceLinesCarryRealTimeKindAndQuotedDetails) {
  Outcome out = run_text(
      "pref set float Volume 0.5\nstart\nwait 1\nrestart\ncall BenchGadget#0.Rename \"a\\nb\"\n"
      "call BenchGadget#0.Say\npref delete Volume\n");
  ASSERT_EQ(out.code, 0) << out.messages;
  // The first load is traced before boot steps its frame, hence 0.000. That frame and the
  // one-second wait make 1.017, and the frame of the restart makes 1.033. The line break in the
  // label is written as an escape again, so each entry stays on one line.
  EXPECT_EQ(out.trace,
            "0.000 pref set float \"Volume\" 0.5\n"
            "0.000 scene load 0 \"Bench\"\n"
            "1.017 scene load 0 \"Bench\"\n"
            "1.033 log info \"said \\\"a\\nb\\\"\"\n"
            "1.033 pref delete \"Volume\"\n");
}

TEST_F(RunnerTest, GivenDataFolderKeepsThePreferencesBetweenRuns) {
  fs::path data = dir_ / "data";
  // The second run has no meaning unless this one stored the key, so a failure ends the test here.
  ASSERT_EQ(run_text("pref set int Level 3\n", data).code, 0);
  Outcome second = run_text("expect pref int Level == 3\nexpect pref float Level == 3\n", data);
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.messages.find("inline.vs:2: expected pref float \"Level\" == 3, got a key of "
                                 "the other kind (not float)"),
            std::string::npos)
      << second.messages;
}

TEST_F(RunnerTest, ShotsGoToTheirFolderUnderPlainNames) {
  const fs::path shots = dir_ / "shots";
  Outcome out = run_text("start\nshot first-look BenchGadget#0\nshot \"../up\"\n", {}, shots);
  EXPECT_EQ(out.code, 2);
  EXPECT_NE(out.messages.find("inline.vs:3: a shot's name is letters, digits, - and _, not "
                              "\"../up\""),
            std::string::npos)
      << out.messages;
  EXPECT_TRUE(fs::is_regular_file(shots / "first-look.png"));
  EXPECT_NE(out.trace.find("shot \"first-look\""), std::string::npos) << out.trace;
  // The picture and layout of the first shot, and nothing from the refused second one. A refusal
  // does not undo what earlier lines wrote.
  EXPECT_EQ(std::distance(fs::directory_iterator(shots), fs::directory_iterator()), 2);
  // Its layout beside it: the screen, and where the named target is seen (or that it is not).
  const std::string text = read_file(shots / "first-look.layout");
  EXPECT_EQ(text.rfind("screen ", 0), 0u) << text;
  EXPECT_NE(text.find("\ntarget "), std::string::npos) << text;
  // Without a folder a script's shots are only traced.
  EXPECT_EQ(run_text("start\nshot first-look\n").code, 0);
}

TEST_F(RunnerTest, FaultsBeforeAllowStillFail) {
  Outcome out =
      run_text("start\ncall BenchGadget#0.Crash\nallow faults\ncall BenchGadget#0.Crash\n");
  EXPECT_EQ(out.code, 1);
  // Both calls fault, but the count is 1: allow faults covers those that come after it.
  EXPECT_NE(out.messages.find("1 fault(s) in game code"), std::string::npos) << out.messages;
}

TEST_F(RunnerTest, FailedExpectationsSayWhatWasSeen) {
  // Values 1 and 2 pass in the first case, so index 2 is the one named. Of two equal trace
  // expectations the second finds 0 lines, because the first used up the load line it matched; a
  // trace expectation looks only at what came after the last match.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"start\nexpect BenchGadget#0.values[*] < 3\n",
       "inline.vs:2: expected BenchGadget#0.values[*] < 3, got BenchGadget#0.values[2] is 3"},
      {"start\nuntil object \"Spark\".active == true within 0.1\n",
       "inline.vs:2: expected object \"Spark\".active == true within 0.1 s, got nothing (no "
       "object named \"Spark\")"},
      {"start\nexpect BenchGadget#1.peer.label == \"arm\"\n",
       "inline.vs:2: expected BenchGadget#1.peer.label == \"arm\", got nothing (BenchGadget#1.peer "
       "is null)"},
      {"start\nexpect pressable Lamp.Toggle false\n",
       "inline.vs:2: expected pressable Lamp.Toggle false, got true"},
      {"start\nexpect trace \"scene\"\nexpect trace \"scene\"\n",
       "inline.vs:3: expected a trace line containing \"scene\", got none among the 0 line(s)"},
      {"start\nexpect no-trace \"Bench\"\n",
       "inline.vs:2: expected no trace line containing \"Bench\", got \"0.000 scene load 0 "
       "\\\"Bench\\\"\""},
      {"expect pref int Coins == 3\n",
       "inline.vs:1: expected pref int \"Coins\" == 3, got no such key"},
  };
  for (const auto& c : cases) {
    Outcome out = run_text(c.script);
    EXPECT_EQ(out.code, 1) << c.script;
    EXPECT_NE(out.messages.find(c.message), std::string::npos) << c.script << out.messages;
  }
}

TEST_F(RunnerTest, CommandsNeedARunningGameAndTheirHooks) {
  // These end with 2, not 1, because the command itself cannot be carried out. aim is unavailable
  // because bench_hooks fills in only boot, walk_controls and steer_controls, and the text for
  // Nowhere comes from the boot hook.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\n", "inline.vs:1: the game is not running: `start` it first"},
      {"start\nstart\n", "inline.vs:2: the game is already running: use `restart`"},
      {"start\naim object \"Arm\"\n", "inline.vs:2: aim is not available in this build"},
      {"start\nkey W\n", "inline.vs:2: \"W\" is no key name: a letter (a to z)"},
      {"start\nplayer\n", "inline.vs:2: player is the first command or none"},
      {"start\nads reward maybe\n", "inline.vs:2: usage: ads rewarded-video"},
      {"start\ncall BenchGadget#0.Add\n", "inline.vs:2: Add takes 1 argument(s), given 0"},
      {"start\ncall BenchGadget#0.Add \"x\"\n", "inline.vs:2: argument wants a int, given \"x\""},
      {"start\ncall BenchGadget#0.Fly\n",
       "BenchGadget has no operation Fly (operations: Bump, Add,"},
      {"start\nset BenchGadget#0.count \"x\"\n",
       "inline.vs:2: BenchGadget#0.count wants a int, given \"x\""},
      {"start\nexpect BenchGadget#0.label == 3\n", "inline.vs:2: cannot compare string == int"},
      {"start\nexpect BenchGadget#0.mode == Flying\n",
       "Flying is no value of Mode (Idle, Busy, Broken) nor a path"},
      {"start Nowhere\n", "inline.vs:1: start: no scene Nowhere"},
      {"start\nexpect Lamp.level 3\n", "expected PATH OP VALUE"},
      {"start\nexpect Lamp.level == $nope\n", "inline.vs:2: no value remembered as $nope"},
      {"start\nremember x.y = 3\n", "inline.vs:2: a remembered value's name is letters"},
      {"start\nremember here = object \"Arm\"\n", "inline.vs:2: an object cannot be remembered"},
      {"start\nfinger 0 down 1 1\nfinger 0 down 2 2\n", "inline.vs:3: finger 0 is already down"},
      {"start\nfinger 0 down 1 1\npinch 10 20\n", "inline.vs:3: pinch uses two fingers"},
  };
  for (const auto& c : cases) {
    Outcome out = run_text(c.script);
    EXPECT_EQ(out.code, 2) << c.script;
    EXPECT_NE(out.messages.find(c.message), std::string::npos) << c.script << out.messages;
  }
}

}  // namespace
}  // namespace vx::driver
