/*
 * Exercises the log through its two outputs, registered sinks and a size-limited file. The log is
 * global, so the fixture silences stderr and closes the file around each test, while every test
 * removes the sinks it added. Files are closed before they are read back, and each test writes
 * into its own temporary folder.
 */
#include "platform/core/log.h"

#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// The destructor body runs before the members are destroyed, so the log file is closed while its
// folder still exists. Sinks are not cleaned up here: they capture locals of the test by reference
// and have to be removed by the test itself.
class LogTest : public ::testing::Test {
 protected:
  LogTest() { log::set_stderr(false); }
  ~LogTest() override {
    log::close_file();
    log::set_stderr(true);
  }

  test::TempFolder temp{"log"};
  // Initialized from temp, so it has to stay declared after it.
  fs::path folder = temp.path();
};

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(LogTest, SinksReceiveLevelAndTextUntilRemoved) {
  std::vector<std::pair<log::Level, std::string>> seen;
  int id = log::add_sink(
      [&](log::Level level, std::string_view text) { seen.emplace_back(level, text); });
  log::info("one");
  log::warning("two");
  log::error("three");
  log::write(log::Level::Warning, "four");
  log::remove_sink(id);
  log::error("after removal");
  EXPECT_THAT(seen,
              ElementsAre(Pair(log::Level::Info, "one"), Pair(log::Level::Warning, "two"),
                          Pair(log::Level::Error, "three"), Pair(log::Level::Warning, "four")));
}

TEST_F(LogTest, SinkThatLogsReachesTheFileButNotItself) {
  const fs::path file = folder / "voltaryx.log";
  log::open_file(file);
  int calls = 0;
  int id = log::add_sink([&](log::Level, std::string_view text) {
    ++calls;
    log::info("sink saw " + std::string(text));
  });
  log::error("fault");
  log::remove_sink(id);
  log::close_file();
  // The message logged inside the sink must not come back to it, or the sink would call itself
  // without end. It still goes to the file, as the second line after the fault that caused it.
  EXPECT_EQ(calls, 1);
  std::vector<std::string> lines = lines_of(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[1], HasSubstr("[info] sink saw fault"));
}

TEST_F(LogTest, ThreadsMayLogAtOnce) {
  int received = 0;  // sinks run under the log's lock
  int id = log::add_sink([&](log::Level, std::string_view) { ++received; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 250; ++i) log::info("thread " + std::to_string(t));
    });
  }
  // All threads must finish before the sink goes and the count is read. The counter is a plain
  // int, so the full 4 * 250 also shows that calls to the sink don't overlap.
  for (std::thread& thread : threads) thread.join();
  log::remove_sink(id);
  EXPECT_EQ(received, 1000);
}

TEST_F(LogTest, FileRotatesToStayBoundedAndReopensAppending) {
  const fs::path file = folder / "voltaryx.log";
  const std::size_t max_bytes = 4096;
  log::open_file(file, max_bytes);
  // 400 lines of more than 90 characters come to over 36000 bytes, about nine times the limit, so
  // the file has to rotate repeatedly.
  for (int i = 0; i < 400; ++i) log::info(std::string(90, 'x') + std::to_string(i));
  log::warning("last line");
  log::close_file();

  const fs::path previous = folder / "voltaryx.log.1";
  EXPECT_LE(fs::file_size(file), max_bytes);
  EXPECT_LE(fs::file_size(previous), max_bytes);
  EXPECT_GT(fs::file_size(previous), max_bytes / 2);
  // Only the current file and one predecessor may remain, however often it rotated.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  std::vector<std::string> lines = lines_of(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::regex_match(
      lines.back(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[warning\] last line)")))
      << lines.back();

  log::open_file(file, max_bytes);
  log::error("again");
  log::close_file();
  lines = lines_of(file);
  ASSERT_GE(lines.size(), 2u);
  // The line written before closing is still there, so opening an existing file appends to it.
  EXPECT_THAT(lines[lines.size() - 2], HasSubstr("last line"));
  EXPECT_THAT(lines.back(), HasSubstr("[error] again"));
}

TEST_F(LogTest, UnopenableFileIsReportedAndLoggingGoesOn) {
  // A regular file stands where the path needs a folder, so opening must fail whatever rights the
  // test runs with.
  std::ofstream(folder / "not-a-folder") << "x";
  std::vector<std::string> errors;
  // Added before open_file, because the failure is reported through the log itself and would
  // otherwise be missed.
  int id = log::add_sink([&](log::Level, std::string_view text) { errors.emplace_back(text); });
  log::open_file(folder / "not-a-folder" / "voltaryx.log");
  log::info("still here");
  log::remove_sink(id);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("cannot open log file"));
  EXPECT_EQ(errors[1], "still here");
}

}  // namespace
}  // namespace vx
