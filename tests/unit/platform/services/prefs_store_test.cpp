/*
 * Checks PrefsStore on a healthy file, and the static Prefs calls that forward to whichever store
 * is bound. Values are written through one store and often read through a second one opened on the
 * same path, so that a pass shows the file holds them and not just memory. One test kills a child
 * process in mid-session to show that writes need no save() to survive. The fixture supplies a
 * fresh folder, captures the log, and unbinds Prefs afterwards.
 */
#include "platform/services/prefs_store.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/services/prefs.h"
#include "platform/services/prefs_test_files.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using test::corrupt_copies;
using test::garbage;
using test::read_file;
using test::TempFolder;
using test::with_suffix;
using test::write_bytes;

// Each test gets its own folder, and each open() gives another store on the same file in it. The
// destructor unbinds because Prefs is shared by the whole program and a test's store is gone once
// its body ends.
class PrefsStoreTest : public ::testing::Test {
 protected:
  ~PrefsStoreTest() override { Prefs::bind(nullptr); }
  fs::path file() const { return folder.path() / "prefs.db"; }
  std::unique_ptr<PrefsStore> open() { return PrefsStore::open(file()); }

  TempFolder folder{"prefs"};
  test::LogCapture logs;
};

TEST_F(PrefsStoreTest, KeysAreExactAndDeletable) {
  auto store = open();
  // The explicit length keeps the part after the null character; without it the key would be just
  // "a". Both keys are set below, to 2 and 3, so a store that stopped at the null would mix them
  // up.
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
  // Deleting a key that was never set must pass silently, which the empty error log at the end
  // confirms.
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
    // Float keys use the index because to_string() prints six decimals, and denorm_min would come
    // out as 0.000000.
    for (std::size_t i = 0; i < std::size(floats); ++i)
      store->set_float("f" + std::to_string(i), floats[i]);
  }
  auto store = open();
  // The fallback 5 is not among the stored values, so a lost key cannot pass for a correct one.
  // The same goes for 5.0 with the floats.
  for (int v : ints) EXPECT_EQ(store->get_int("i" + std::to_string(v), 5), v);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    SCOPED_TRACE(floats[i]);
    float back = store->get_float("f" + std::to_string(i), 5.0f);
    // NaN is unequal even to itself, so it needs a test of its own. The sign is compared
    // separately because -0.0 == 0.0 is true.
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
    // A double holds every int and float used here exactly, so one field serves both kinds. The
    // fallbacks 9 and 1.5 differ from the stored 5 and 2.5, which shows where a result came from:
    // "an int" read as float gives 0, or 1.5 with the fallback.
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
  // A read of the wrong kind must leave the key in place.
  EXPECT_TRUE(store->has_key("an int"));
  EXPECT_TRUE(store->has_key("a float"));
}

TEST_F(PrefsStoreTest, SettingTheOtherKindReplacesTheKey) {
  auto store = open();
  store->set_int("k", 4);
  store->set_float("k", 1.5f);
  // A key holds one kind at a time, so after the float is set the int read falls back to -1.
  // Setting an int again turns this round, and reopening shows that the file agrees.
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
  // The callback reads the store while the change is being reported, so the expected texts also
  // prove the order: the value is already stored, or the key already gone, when the listener is
  // called.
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
  // The key is already gone, so nothing changes and nothing is heard. The delete_all() after it is
  // not reported either, although it removes b.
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
    // Written after the last save(), so only closing the store stands between this value and the
    // reopening below.
    store->set_float("unsaved", 2.5f);
  }
  auto store = open();
  EXPECT_EQ(store->path(), file());
  EXPECT_EQ(store->get_int("saved"), 1);
  EXPECT_EQ(store->get_float("unsaved"), 2.5f);
}

TEST_F(PrefsStoreTest, WritesSurviveAKilledProcess) {
  // The store is still open in the child when SIGKILL arrives, so its destructor never runs. The
  // _exit is there only in case raise() returns.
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
  // Makes sure the child died by the signal and did not leave through _exit, since otherwise the
  // WAL check below would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Nothing was saved: the writes are only in the WAL, which reopening must replay.
  EXPECT_GT(fs::file_size(with_suffix(file(), "-wal")), 0u);

  auto store = open();
  EXPECT_EQ(store->get_int("coins"), 120);
  EXPECT_EQ(store->get_float("volume"), 0.5f);
  EXPECT_FALSE(store->has_key("gone"));
  EXPECT_TRUE(logs.errors.empty());
}

using PrefsTest = PrefsStoreTest;

// Values set through Prefs are read back both from the store itself and through Prefs, so a fault
// in forwarding cannot hide behind itself.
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
  // One error for each of the nine calls after the bind: two sets, four gets, has, remove and
  // save. The bind(nullptr) itself logs nothing.
  ASSERT_EQ(logs.errors.size(), 9u);
  EXPECT_THAT(logs.errors[0], HasSubstr("set_int(\"Stage\")"));
}

}  // namespace
}  // namespace vx
