#include "platform/services/prefs_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/prefs.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using test::TempFolder;

class ErrorCapture {
 public:
  ErrorCapture() {
    log::set_stderr(false);
    id_ = log::add_sink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Error) errors.emplace_back(text);
    });
  }
  ~ErrorCapture() {
    log::remove_sink(id_);
    log::set_stderr(true);
  }
  std::vector<std::string> errors;

 private:
  int id_ = 0;
};

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path with_suffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

std::string garbage(unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The moved-aside main files, without their companions.
std::vector<fs::path> corrupt_copies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.find("corrupt") != std::string::npos && !companion) found.push_back(entry.path());
  }
  return found;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  ~PrefsStoreTest() override { Prefs::bind(nullptr); }
  fs::path file() const { return folder.path() / "prefs.db"; }
  std::unique_ptr<PrefsStore> open() { return PrefsStore::open(file()); }

  TempFolder folder{"prefs"};
  ErrorCapture logs;
};

TEST_F(PrefsStoreTest, KeysAreExactAndDeletable) {
  auto store = open();
  const std::string with_nul("a\0b", 3);
  store->set_int("Level", 7);
  store->set_int("level", -3);
  store->set_float("Volume", 0.25f);
  store->set_int("", 1);
  store->set_int(with_nul, 2);
  store->set_int("a", 3);

  EXPECT_EQ(store->get_int("Level"), 7);
  EXPECT_EQ(store->get_int("level"), -3);
  EXPECT_FALSE(store->has_key("LEVEL"));
  EXPECT_EQ(store->get_float("Volume"), 0.25f);
  EXPECT_EQ(store->get_int(""), 1);
  EXPECT_EQ(store->get_int(with_nul), 2);
  EXPECT_EQ(store->get_int("a"), 3);

  store->delete_key("Level");
  store->delete_key("never set");
  EXPECT_FALSE(store->has_key("Level"));
  EXPECT_EQ(store->get_int("Level", 42), 42);
  EXPECT_EQ(store->get_int("level"), -3);
  EXPECT_TRUE(logs.errors.empty());
}

TEST_F(PrefsStoreTest, ExtremeValuesComeBackExactly) {
  const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, -1};
  const float floats[] = {-0.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          0.1f,
                          std::numeric_limits<float>::quiet_NaN()};
  {
    auto store = open();
    for (int v : ints) store->set_int("i" + std::to_string(v), v);
    for (std::size_t i = 0; i < std::size(floats); ++i)
      store->set_float("f" + std::to_string(i), floats[i]);
  }
  auto store = open();
  for (int v : ints) EXPECT_EQ(store->get_int("i" + std::to_string(v), 5), v);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    SCOPED_TRACE(floats[i]);
    float back = store->get_float("f" + std::to_string(i), 5.0f);
    if (std::isnan(floats[i])) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      EXPECT_EQ(back, floats[i]);
      EXPECT_EQ(std::signbit(back), std::signbit(floats[i]));
    }
  }
}

TEST_F(PrefsStoreTest, ReadingTheOtherKindGivesTheFallback) {
  struct Case {
    const char* key;
    bool read_as_int;
    bool with_fallback;
    double expected;
  };
  const Case cases[] = {
      {"an int", false, false, 0.0}, {"an int", false, true, 1.5}, {"an int", true, false, 5},
      {"a float", true, false, 0},   {"a float", true, true, 9},   {"a float", false, false, 2.5},
      {"absent", true, true, 9},     {"absent", false, true, 1.5},
  };
  auto store = open();
  store->set_int("an int", 5);
  store->set_float("a float", 2.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.read_as_int ? " as int" : " as float") +
                 (c.with_fallback ? " with fallback" : ""));
    double got = c.read_as_int
                     ? (c.with_fallback ? store->get_int(c.key, 9) : store->get_int(c.key))
                     : (c.with_fallback ? store->get_float(c.key, 1.5f) : store->get_float(c.key));
    EXPECT_EQ(got, c.expected);
  }
  EXPECT_TRUE(store->has_key("an int"));
  EXPECT_TRUE(store->has_key("a float"));
}

TEST_F(PrefsStoreTest, SettingTheOtherKindReplacesTheKey) {
  auto store = open();
  store->set_int("k", 4);
  store->set_float("k", 1.5f);
  EXPECT_EQ(store->get_int("k", -1), -1);
  EXPECT_EQ(store->get_float("k"), 1.5f);
  store->set_int("k", 6);
  store = open();
  EXPECT_EQ(store->get_float("k", -1.0f), -1.0f);
  EXPECT_EQ(store->get_int("k"), 6);
}

TEST_F(PrefsStoreTest, ListenerHearsStoredChangesOnly) {
  auto store = open();
  std::vector<std::string> heard;
  store->set_listener([&](const PrefChange& change) {
    switch (change.kind) {
      case PrefChange::Kind::WriteInt:
        heard.push_back("int " + change.key + "=" + std::to_string(change.int_value) + " stored " +
                        std::to_string(store->get_int(change.key)));
        break;
      case PrefChange::Kind::WriteFloat:
        heard.push_back("float " + change.key + "=" + std::to_string(change.float_value));
        break;
      case PrefChange::Kind::Delete:
        heard.push_back("delete " + change.key + " present " +
                        std::to_string(store->has_key(change.key)));
        break;
    }
  });
  store->set_int("a", 3);
  store->set_float("b", 0.5f);
  store->delete_key("a");
  store->delete_key("a");
  store->delete_all();
  EXPECT_THAT(heard,
              ::testing::ElementsAre("int a=3 stored 3", "float b=0.500000", "delete a present 0"));
  EXPECT_FALSE(store->has_key("b"));
}

TEST_F(PrefsStoreTest, ReopenedStoreKeepsWritesSavedOrNot) {
  {
    auto store = open();
    store->set_int("saved", 1);
    store->save();
    store->set_float("unsaved", 2.5f);
  }
  auto store = open();
  EXPECT_EQ(store->path(), file());
  EXPECT_EQ(store->get_int("saved"), 1);
  EXPECT_EQ(store->get_float("unsaved"), 2.5f);
}

TEST_F(PrefsStoreTest, WritesSurviveAKilledProcess) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = open();
    store->set_int("coins", 120);
    store->set_float("volume", 0.5f);
    store->set_int("gone", 1);
    store->delete_key("gone");
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Nothing was saved: the writes are only in the WAL, which reopening must replay.
  EXPECT_GT(fs::file_size(with_suffix(file(), "-wal")), 0u);

  auto store = open();
  EXPECT_EQ(store->get_int("coins"), 120);
  EXPECT_EQ(store->get_float("volume"), 0.5f);
  EXPECT_FALSE(store->has_key("gone"));
  EXPECT_TRUE(logs.errors.empty());
}

TEST_F(PrefsStoreTest, RefusedWriteIsLoggedNotThrown) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The file size limit stands in for a full disk; it must not touch the parent.
    auto store = open();
    store->set_int("before", 1);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = fs::file_size(with_suffix(file(), "-wal"));
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 50; ++i)
      store->set_int("big" + std::string(2000, 'x') + std::to_string(i), i);
    bool logged = !logs.errors.empty() && logs.errors[0].find("cannot write") != std::string::npos;
    bool readable =
        store->get_int("before") == 1 && !store->has_key("big" + std::string(2000, 'x') + "49");
    _exit(logged && readable ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(PrefsStoreTest, DamagedFileIsMovedAsideAndReplaced) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Damage damages[] = {
      {"garbage",
       [](const fs::path& path) {
         write_bytes(path, garbage(1));
         write_bytes(with_suffix(path, "-wal"), garbage(2));
       }},
      {"truncated",
       [](const fs::path& path) {
         {
           auto store = PrefsStore::open(path);
           for (int i = 0; i < 300; ++i)
             store->set_int("key-" + std::to_string(i) + std::string(40, 'k'), i);
         }
         ASSERT_FALSE(fs::exists(with_suffix(path, "-wal")));
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path folder_for_case = folder.path() / damage.name;
    fs::create_directories(folder_for_case);
    const fs::path path = folder_for_case / "prefs.db";
    damage.make(path);
    const std::string original = read_bytes(path);
    const bool had_wal = fs::exists(with_suffix(path, "-wal"));
    const std::string original_wal = had_wal ? read_bytes(with_suffix(path, "-wal")) : "";
    logs.errors.clear();

    auto store = PrefsStore::open(path);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_THAT(logs.errors[0], HasSubstr("damaged"));
    std::vector<fs::path> copies = corrupt_copies(folder_for_case);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(read_bytes(copies[0]) == original);
    if (had_wal) {
      EXPECT_TRUE(read_bytes(with_suffix(copies[0], "-wal")) == original_wal);
    }

    EXPECT_FALSE(store->has_key("key-0" + std::string(40, 'k')));
    store->set_int("fresh", 1);
    store = PrefsStore::open(path);
    EXPECT_EQ(store->get_int("fresh"), 1);
    EXPECT_EQ(logs.errors.size(), 1u);
  }
}

TEST_F(PrefsStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  write_bytes(file(), garbage(1));
  open();
  write_bytes(file(), garbage(2));
  open();
  std::vector<std::string> copies;
  for (const fs::path& copy : corrupt_copies(folder.path())) copies.push_back(read_bytes(copy));
  EXPECT_THAT(copies, UnorderedElementsAre(garbage(1), garbage(2)));
}

TEST_F(PrefsStoreTest, UnusableLocationFallsBackToMemory) {
  write_bytes(folder.path() / "not-a-folder", "x");
  const fs::path path = folder.path() / "not-a-folder" / "prefs.db";
  auto store = PrefsStore::open(path);
  ASSERT_FALSE(logs.errors.empty());
  EXPECT_THAT(logs.errors.back(), HasSubstr("memory"));
  EXPECT_EQ(store->path(), path);

  store->set_int("coins", 5);
  EXPECT_EQ(store->get_int("coins"), 5);
  store->save();
  EXPECT_FALSE(fs::exists(path));
}

using PrefsTest = PrefsStoreTest;

TEST_F(PrefsTest, ForwardsToTheBoundStore) {
  auto store = open();
  Prefs::bind(store.get());
  EXPECT_EQ(Prefs::bound(), store.get());
  Prefs::set_int("Stage", 3);
  Prefs::set_float("Music", 0.75f);
  Prefs::save();
  EXPECT_EQ(store->get_int("Stage"), 3);
  EXPECT_EQ(Prefs::get_int("Stage"), 3);
  EXPECT_EQ(Prefs::get_int("Missing"), 0);
  EXPECT_EQ(Prefs::get_int("Missing", 8), 8);
  EXPECT_EQ(Prefs::get_float("Music"), 0.75f);
  EXPECT_EQ(Prefs::get_float("Missing", 2.5f), 2.5f);
  EXPECT_TRUE(Prefs::has("Stage"));
  Prefs::remove("Stage");
  EXPECT_FALSE(store->has_key("Stage"));
  EXPECT_TRUE(logs.errors.empty());
}

TEST_F(PrefsTest, UnboundActsAsAnEmptyStoreAndLogsEachCall) {
  Prefs::bind(nullptr);
  Prefs::set_int("Stage", 3);
  Prefs::set_float("Music", 0.75f);
  EXPECT_EQ(Prefs::get_int("Stage"), 0);
  EXPECT_EQ(Prefs::get_int("Stage", 8), 8);
  EXPECT_EQ(Prefs::get_float("Music"), 0.0f);
  EXPECT_EQ(Prefs::get_float("Music", 2.5f), 2.5f);
  EXPECT_FALSE(Prefs::has("Stage"));
  Prefs::remove("Stage");
  Prefs::save();
  ASSERT_EQ(logs.errors.size(), 9u);
  EXPECT_THAT(logs.errors[0], HasSubstr("set_int(\"Stage\")"));
}

}  // namespace
}  // namespace vx
