/*
 * Checks what PrefsStore does with an SQLite file that is damaged, foreign, unwritable, locked or
 * absent. Most tests prepare a file in that state, open a store on it, change values, and open the
 * file again to see what really reached the disk. Changes the file cannot take wait in the store,
 * where reads already see them, until retry() manages to write them. Whatever would harm the test
 * process, such as kills, mounts and size limits, happens in forked children, as do the locks of a
 * second process. The captured log and take_notice() show what the log and the player are told.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_retry.h"
#include "platform/services/prefs_store.h"
#include "platform/services/prefs_test_files.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using Ms = std::chrono::milliseconds;

using test::corrupt_copies;
using test::garbage;
using test::read_file;
using test::TempFolder;
using test::with_suffix;
using test::write_bytes;

// SQL run the way another program (or a tool) would, straight through SQLite.
void run_sql(const fs::path& file, const char* sql) {
  // SQLite creates the file if it does not exist. The error text stays null on success, and
  // sqlite3_free accepts null.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

// The bytes of the file and of each companion beside it, by suffix.
std::map<std::string, std::string> files_of(const fs::path& main) {
  // Keyed by suffix rather than path, so a store and its copy under another name compare equal.
  // Companions that do not exist have no entry, so one lost or added shows up as a difference.
  std::map<std::string, std::string> found;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path p = with_suffix(main, suffix);
    if (fs::exists(p)) found[suffix] = read_file(p);
  }
  return found;
}

// Gives sizes only, since the contents are binary and would swamp a failure message.
std::string suffixes(const std::map<std::string, std::string>& files) {
  std::string s;
  for (const auto& [suffix, bytes] : files)
    s += "[" + suffix + "] " + std::to_string(bytes.size()) + " bytes ";
  return s;
}

// A run killed after `body`: whatever it wrote since its last checkpoint is only in its WAL.
void killed_run(const std::function<void()>& body) {
  // What body destroys before it returns is closed in the usual way; a handle has to be left open
  // on purpose, as with release(), for the kill to catch it open.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    // SIGKILL cannot be caught, so no destructors or exit handlers run; _exit is reached only if
    // raising it failed.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  // Waits until the child is gone, so the files no longer change when the caller looks at them.
  waitpid(child, &status, 0);
}

// The padding makes each key at least 45 characters long, so 300 of them take over 13,000 bytes
// and the store spans several 4096-byte pages.
void fill(PrefsStore& store, int count) {
  for (int i = 0; i < count; ++i)
    store.set_int("key-" + std::to_string(i) + std::string(40, 'k'), i);
}

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  // Gives each case a folder of its own, so corrupt_copies() counts only that case's copies.
  fs::path case_file(const std::string& name) {
    const fs::path f = folder.path() / name;
    fs::create_directories(f);
    return f / "prefs.db";
  }
  TempFolder folder{"prefs-recovery"};
  test::LogCapture logs;
};

TEST_F(PrefsRecoveryTest, DamagedOrForeignFileIsMovedAsideByteForByte) {
  // make leaves the file in the state to be found; log_says is the part of the one error line that
  // tells damage from a file belonging to something else.
  struct Found {
    const char* name;
    const char* log_says;
    std::function<void(const fs::path&)> make;
  };
  const Found cases[] = {
      {"garbage with a WAL", "damaged",
       [](const fs::path& p) {
         write_bytes(p, garbage(1));
         write_bytes(with_suffix(p, "-wal"), garbage(2));
       }},
      {"truncated store", "damaged",
       [](const fs::path& p) {
         // The temporary store is closed at the end of this statement, before the file is cut in
         // half.
         fill(*PrefsStore::open(p), 300);
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"damaged store of a killed run", "damaged",
       [](const fs::path& p) {
         killed_run([&] {
           auto store = PrefsStore::open(p);
           fill(*store, 300);
           store->save();
           store->set_int("late", 1);
         });
         std::string bytes = read_file(p);
         // Keeps the first 4096 bytes, which include SQLite's file header, and replaces the rest
         // at equal length, so neither the header nor the size gives the damage away.
         bytes.replace(4096, bytes.size() - 4096, garbage(3, bytes.size() - 4096));
         write_bytes(p, bytes);
       }},
      {"another program's database", "another program",
       [](const fs::path& p) {
         run_sql(p,
                 "CREATE TABLE scores (name TEXT, points INTEGER); "
                 "INSERT INTO scores VALUES ('ann', 3)");
       }},
      {"another program's, killed in WAL mode", "another program",
       [](const fs::path& p) {
         // The connection is never closed, so the table and its row are still in the WAL when the
         // kill comes. Moving the main file aside without its WAL would lose them.
         killed_run([&] {
           sqlite3* db = nullptr;
           sqlite3_open(p.c_str(), &db);
           sqlite3_exec(db,
                        "PRAGMA journal_mode=WAL; CREATE TABLE notes (text TEXT); "
                        "INSERT INTO notes VALUES ('kept')",
                        nullptr, nullptr, nullptr);
         });
       }},
      {"a prefs table of other columns", "another program",
       [](const fs::path& p) { run_sql(p, "CREATE TABLE prefs (k TEXT, v TEXT)"); }},
      {"our table beside another", "another program",
       [](const fs::path& p) {
         // A valid prefs table is not enough: one more table makes the file count as another
         // program's.
         PrefsStore::open(p)->set_int("coins", 5);
         run_sql(p, "CREATE TABLE extra (x)");
       }},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = case_file(c.name);
    c.make(path);
    // Taken before the store opens, as the reference for the copy.
    const auto found = files_of(path);
    // Making the case may have logged errors of its own; only those of the open below count.
    logs.errors.clear();

    auto store = PrefsStore::open(path);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_THAT(logs.errors[0], HasSubstr(c.log_says));
    // One copy is expected, and files_of() then compares its companions too, not just the main
    // file.
    const std::vector<fs::path> copies = corrupt_copies(path.parent_path());
    ASSERT_EQ(copies.size(), 1u);
    const auto kept = files_of(copies[0]);
    EXPECT_TRUE(kept == found) << "found " << suffixes(found) << "; kept " << suffixes(kept);

    // The new store starts empty, even in the case whose old file held coins.
    EXPECT_FALSE(store->has_key("coins"));
    store->set_int("fresh", 1);
    // The new store is opened before the assignment closes the old one, so the value is read while
    // the first store is still open.
    store = PrefsStore::open(path);
    EXPECT_EQ(store->get_int("fresh"), 1);
    EXPECT_EQ(logs.errors.size(), 1u);
    EXPECT_TRUE(store->unsaved_reason().empty());
  }
}

TEST_F(PrefsRecoveryTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  const fs::path path = case_file("twice");
  write_bytes(path, garbage(1));
  PrefsStore::open(path);
  // Overwrites the new store that the first open left behind, so the second open finds damage at
  // the same path again.
  write_bytes(path, garbage(2));
  PrefsStore::open(path);
  std::vector<std::string> copies;
  for (const fs::path& copy : corrupt_copies(path.parent_path())) copies.push_back(read_file(copy));
  EXPECT_THAT(copies, UnorderedElementsAre(garbage(1), garbage(2)));
}

// Checks made in a child process (for what a test must not do to itself: limits, mounts),
// reported back through a pipe.
struct ChildChecks {
  // One line for each failed check; empty means that all passed.
  std::string failures;
  // The reason the checks could not be run on this machine; if set, failures are not reported.
  std::string skipped;
  void expect(bool ok, const std::string& what) {
    if (!ok) failures += what + "\n";
  }
};

// The child sends one letter and then text: "F" alone when all checks passed, "F" with the
// failures, or "S" with the reason for skipping. Because a letter always comes first, empty output
// means the child died before it could report.
ChildChecks in_child(const std::function<void(ChildChecks&)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {"no pipe\n", ""};
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    ChildChecks checks;
    body(checks);
    const std::string out = checks.skipped.empty() ? "F" + checks.failures : "S" + checks.skipped;
    ssize_t written = write(fds[1], out.data(), out.size());
    (void)written;
    // _exit leaves out destructors and exit handlers, so the child does not tear down the fixture
    // it inherited from the parent.
    _exit(0);
  }
  // The parent has to close its own write end, or the loop below would never see the end of the
  // data.
  close(fds[1]);
  std::string out;
  char buffer[4096];
  // Reads to the end before waiting: a child with more to say than the pipe holds would block in
  // write while the parent blocked in waitpid.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || out.empty())
    return {"the child process died (status " + std::to_string(status) + ")\n" + out, ""};
  if (out[0] == 'S') return {"", out.substr(1)};
  return {out.substr(1), ""};
}

// Tries a real open instead of looking at permission bits, which do not bind root. A folder is
// probed by creating and removing a file; an existing file is opened without truncation and keeps
// its contents.
bool writes_possible(const fs::path& target) {
  const bool folder = fs::is_directory(target);
  const fs::path probe = folder ? target / ".probe" : target;
  int fd = ::open(probe.c_str(), O_WRONLY | (folder ? O_CREAT : 0), 0644);
  if (fd < 0) return false;
  ::close(fd);
  if (folder) ::unlink(probe.c_str());
  return true;
}

// Makes a folder or file refuse writes, in a child process. Root ignores permission bits, so
// for root a read-only bind mount in a private mount namespace stands in. Empty on success,
// else why it cannot be done on this machine.
std::string make_read_only(const fs::path& target) {
  const bool folder = fs::is_directory(target);
  ::chmod(target.c_str(), folder ? 0555 : 0444);
  // For an ordinary user the permission bits are enough and the mounts below are not needed.
  if (!writes_possible(target)) return {};
  ::chmod(target.c_str(), folder ? 0755 : 0644);
  // errno is read right after the failing call, before anything else can change it.
  auto failed = [](const char* step) {
    return std::string("cannot make a read-only mount here (") + step + ": " +
           std::strerror(errno) + ")";
  };
  // Mounts made from here on exist only in this process's namespace and vanish with the child.
  if (unshare(CLONE_NEWNS) != 0) return failed("unshare");
  // Without this, mounts under a shared root could spread back to the parent's namespace.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("private");
  // Two steps are needed: the bind makes the target a mount of its own, and only the remount after
  // it makes that mount read-only.
  if (mount(target.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) return failed("bind");
  if (mount(nullptr, target.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return failed("read-only");
  return writes_possible(target) ? "writes still succeed" : "";
}

// The folder becomes a small file system of its own holding the store and a filler that takes
// every byte left, in this process's mount namespace only.
std::string fill_disk_under(const fs::path& folder, const fs::path& file) {
  // Read into memory first, because the new mount hides what the folder held; the store is written
  // back once the mount is in place.
  const std::string store = read_file(file);
  auto failed = [](const char* step) {
    return std::string("cannot mount a small file system here (") + step + ": " +
           std::strerror(errno) + ")";
  };
  if (unshare(CLONE_NEWNS) != 0) return failed("unshare");
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("private");
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return failed("tmpfs");
  write_bytes(file, store);
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'f');
  // Flushing after each block makes the full disk show up as a failed write here, which ends the
  // loop.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
  return "";
}

// Undoes either way of make_read_only(). The call that does not apply fails or changes nothing, so
// the results are not checked.
void make_writable(const fs::path& target) {
  ::chmod(target.c_str(), fs::is_directory(target) ? 0755 : 0644);
  mount(nullptr, target.c_str(), nullptr, MS_BIND | MS_REMOUNT, nullptr);
}

TEST_F(PrefsRecoveryTest, UnwritableStoreKeepsEveryChangeUntilItTakesThem) {
  // begin brings the trouble on and returns an empty string, or the reason it cannot be done here;
  // end takes it away again while the same store is still open.
  struct Trouble {
    const char* name;
    // True when the trouble starts after the store was opened, false when the store already meets
    // it at opening.
    bool mid_session;
    std::function<std::string(const fs::path& folder, const fs::path& file)> begin;
    std::function<void(const fs::path& folder, const fs::path& file)> end;
    const char* notice_says;
  };
  const Trouble cases[] = {
      {"a folder where the journal goes", false,
       [](const fs::path&, const fs::path& file) {
         // A folder with the WAL's name keeps SQLite from creating its journal there, while the
         // main file stays intact.
         fs::create_directory(with_suffix(file, "-wal"));
         return std::string();
       },
       [](const fs::path&, const fs::path& file) { fs::remove(with_suffix(file, "-wal")); },
       "THE SAVE FOLDER CANNOT BE WRITTEN"},
      {"read-only data folder", false,
       [](const fs::path& folder, const fs::path&) { return make_read_only(folder); },
       [](const fs::path& folder, const fs::path&) { make_writable(folder); },
       "THE SAVE FOLDER IS READ-ONLY"},
      {"read-only file", false,
       [](const fs::path&, const fs::path& file) { return make_read_only(file); },
       [](const fs::path&, const fs::path& file) { make_writable(file); },
       "THE SAVE FILE IS READ-ONLY"},
      {"a full disk", false,
       [](const fs::path& folder, const fs::path& file) { return fill_disk_under(folder, file); },
       [](const fs::path& folder, const fs::path&) { fs::remove(folder / "filler"); },
       "THE DISK IS FULL"},
      {"disk fills up", true,
       [](const fs::path&, const fs::path& file) {
         // The file size limit stands in for a full disk.
         signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         // The limit is the WAL's present size, so the next write that would make it longer fails.
         limit.rlim_cur = fs::file_size(with_suffix(file, "-wal"));
         setrlimit(RLIMIT_FSIZE, &limit);
         return std::string();
       },
       [](const fs::path&, const fs::path&) {
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         // Raising the soft limit up to the hard one needs no privileges.
         limit.rlim_cur = limit.rlim_max;
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       "PROGRESS CANNOT BE SAVED"},
  };
  for (const Trouble& t : cases) {
    SCOPED_TRACE(t.name);
    const fs::path file = case_file(t.name);
    const fs::path data = file.parent_path();
    {
      // The scope closes this store before the fork, because an SQLite connection must not be
      // carried into a child process.
      auto store = PrefsStore::open(file);
      store->set_int("coins", 120);
      store->set_int("gone", 1);
      store->set_float("slider1", 0.5f);
    }
    const ChildChecks result = in_child([&](ChildChecks& c) {
      if (!t.mid_session) c.skipped = t.begin(data, file);
      if (!c.skipped.empty()) return;
      auto store = PrefsStore::open(file, {Ms(300)});
      if (t.mid_session) c.skipped = t.begin(data, file);
      c.expect(store->get_int("coins") == 120, "the stored balance reads back");
      // Four different keys are changed: two overwritten, one new and one deleted. This is the 4
      // that pending_changes() must report below.
      store->set_int("coins", 170);
      store->set_int("3", 3);
      store->delete_key("gone");
      store->set_float("slider1", 0.25f);
      const std::string notice = store->take_notice();
      c.expect(notice.starts_with("PROGRESS CANNOT BE SAVED: ") &&
                   notice.find(t.notice_says) != std::string::npos,
               "the notice says why: \"" + notice + "\"");
      c.expect(store->take_notice().empty(), "the notice comes once");
      c.expect(store->get_int("coins") == 170 && store->get_int("3") == 3 &&
                   !store->has_key("gone") && store->get_float("slider1") == 0.25f,
               "reads see the changes that wait");
      // A save that cannot succeed must neither drop the waiting changes nor count them twice.
      store->save();
      c.expect(store->pending_changes() == 4,
               "4 changes wait, not " + std::to_string(store->pending_changes()));
      t.end(data, file);
      c.expect(store->retry(), "the waiting changes are written once the file takes them");
      c.expect(store->pending_changes() == 0 && store->unsaved_reason().empty(),
               "nothing waits any more");
      store->set_int("after", 1);
      c.expect(store->pending_changes() == 0, "a later change goes straight to the file");
      // A second store knows nothing of the first one's memory, so these values come from the
      // file.
      store = PrefsStore::open(file);
      c.expect(store->get_int("coins") == 170 && store->get_int("after") == 1,
               "the file holds the changes");
    });
    if (!result.skipped.empty()) {
      // Printed instead of using GTEST_SKIP, which would end the whole test and leave out the
      // remaining cases.
      std::cout << "[ SKIPPED  ] " << t.name << ": " << result.skipped << "\n";
      continue;
    }
    EXPECT_EQ(result.failures, "");
    // That file system was the child's own.
    if (t.notice_says == std::string("THE DISK IS FULL")) continue;
    // Read again in the parent, after the child has exited without closing its stores through exit
    // handlers.
    auto store = PrefsStore::open(file);
    EXPECT_EQ(store->get_int("coins"), 170);
    EXPECT_EQ(store->get_int("3"), 3);
    EXPECT_FALSE(store->has_key("gone"));
    EXPECT_EQ(store->get_float("slider1"), 0.25f);
    EXPECT_EQ(store->get_int("after"), 1);
    // Trouble with writing must not be mistaken for damage, so nothing was moved aside.
    EXPECT_TRUE(corrupt_copies(data).empty());
  }
}

TEST_F(PrefsRecoveryTest, UnusableLocationKeepsTheSessionInMemory) {
  // An ordinary file stands where the folder should be, so prefs.db can be neither opened nor
  // created below it.
  write_bytes(folder / "not-a-folder", "x");
  const fs::path path = folder / "not-a-folder" / "prefs.db";
  {
    auto store = PrefsStore::open(path);
    EXPECT_THAT(store->take_notice(), HasSubstr("PROGRESS CANNOT BE SAVED"));
    EXPECT_EQ(store->path(), path);
    store->set_int("coins", 5);
    EXPECT_EQ(store->get_int("coins"), 5);
    // Saving has nowhere to write, so the change goes on waiting.
    store->save();
    EXPECT_EQ(store->pending_changes(), 1u);
    EXPECT_FALSE(fs::exists(path));
  }
  // Looked at after the scope has ended: closing a store with changes still waiting logs that they
  // are lost.
  ASSERT_FALSE(logs.errors.empty());
  EXPECT_THAT(logs.errors.back(), HasSubstr("lost"));
}

TEST_F(PrefsRecoveryTest, WaitingChangesAreRetriedWhileTheGameRuns) {
  const fs::path file = case_file("retried");
  PrefsStore::open(file)->set_int("coins", 120);
  // Blocks writing, as in the test above, until the folder is removed halfway through.
  fs::create_directory(with_suffix(file, "-wal"));
  auto store = PrefsStore::open(file);
  Prefs::bind(store.get());
  Engine engine;
  install_prefs_retry(engine, 1.0);
  store->set_int("coins", 170);
  // The retries made during these frames fail, and the change has to survive them.
  engine.run_frames(90);
  EXPECT_EQ(store->pending_changes(), 1u);
  fs::remove(with_suffix(file, "-wal"));
  // Nothing is set and retry() is not called here, so only the retry installed in the engine can
  // write the change. The 90 frames have to cover its interval.
  engine.run_frames(90);
  EXPECT_EQ(store->pending_changes(), 0u) << "written with no further change";
  // Prefs must let go of the store before the next line replaces and destroys it.
  Prefs::bind(nullptr);
  store = PrefsStore::open(file);
  EXPECT_EQ(store->get_int("coins"), 170);
}

// Exclusive shuts out readers as well; Write blocks only other writers, so the file can still be
// read.
enum class Hold { Exclusive, Write };

// Another process takes the file's lock, holds it for `hold` and lets go; returns once the lock
// is taken.
pid_t hold_lock(const fs::path& file, Hold how, Ms hold) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // In exclusive locking mode the COMMIT does not release the lock, which stays until the
    // connection closes. The other variant leaves its transaction open and commits after the
    // sleep. Both add the row locker = 7, which shows later that the other process's write
    // survived.
    const char* sql = how == Hold::Exclusive
                          ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs "
                            "VALUES (CAST('locker' AS BLOB), 1, 7); COMMIT"
                          : "BEGIN IMMEDIATE; INSERT INTO prefs VALUES (CAST('locker' AS BLOB), "
                            "1, 7)";
    const char taken = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? '1' : '0';
    ssize_t written = write(fds[1], &taken, 1);
    (void)written;
    std::this_thread::sleep_for(hold);
    if (how == Hold::Write) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  close(fds[1]);
  char taken = 0;
  // This read blocks until the child reports, so the lock is in place when the function returns.
  // The caller still has to wait for the returned process.
  EXPECT_EQ(read(fds[0], &taken, 1), 1);
  close(fds[0]);
  EXPECT_EQ(taken, '1') << "the other process took the lock";
  return child;
}

TEST_F(PrefsRecoveryTest, LockHeldByAnotherProcessIsWaitedFor) {
  // With a hold of 3000 ms and a wait of 10000 ms the store outlasts the lock; with 1500 against
  // 300 it gives up, says so in a notice and goes on without the file's values.
  struct Lock {
    const char* name;
    Hold how;
    Ms hold;
    Ms wait;
    bool notice;      // the store said it could not save
    int coins_after;  // once the lock is gone
  };
  // Past the wait nothing of the file could be read: the balance set then was made without the
  // stored one and must not replace it.
  const Lock cases[] = {
      {"held 3 s, waited for", Hold::Exclusive, Ms(3000), Ms(10000), false, 170},
      {"held past the wait", Hold::Exclusive, Ms(1500), Ms(300), true, 120},
      {"a write held 2.5 s", Hold::Write, Ms(2500), Ms(10000), false, 170},
  };
  for (const Lock& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = case_file(c.name);
    PrefsStore::open(file)->set_int("coins", 120);
    const pid_t locker = hold_lock(file, c.how, c.hold);
    ASSERT_GT(locker, 0);

    const auto start = std::chrono::steady_clock::now();
    auto store = PrefsStore::open(file, {c.wait});
    const auto waited = std::chrono::steady_clock::now() - start;
    std::cout << "[   INFO   ] " << c.name << ": opened after "
              << std::chrono::duration_cast<Ms>(waited).count() << " ms\n";
    EXPECT_EQ(store->take_notice().empty(), !c.notice);
    // 100 stands for a balance set without knowing the stored 120 and must give way to it; 170 is
    // set with the file readable and must replace it. Key "3" is new to the file and is kept
    // either way.
    store->set_int("coins", c.notice ? 100 : 170);
    store->set_int("3", 3);

    int status = 0;
    // The lock is gone once the other process has ended, so the retry below can go through.
    waitpid(locker, &status, 0);
    EXPECT_TRUE(store->retry());
    EXPECT_EQ(store->get_int("coins"), c.coins_after);
    store = PrefsStore::open(file);
    EXPECT_EQ(store->get_int("coins"), c.coins_after);
    EXPECT_EQ(store->get_int("3"), 3);
    EXPECT_EQ(store->get_int("locker"), 7) << "the other process's write is kept too";
    EXPECT_TRUE(corrupt_copies(file.parent_path()).empty());
  }
}

// The game's counters while the file is locked past the wait at start-up: what the session
// earned and spent is added to the stored progress once the lock goes, whatever the session read.
TEST_F(PrefsRecoveryTest, ChangesMadeBeforeTheFileCouldBeReadAreAddedToIt) {
  // play makes the session's changes while the file is unreadable; the numbers are what the file
  // must hold afterwards, starting from 1000 coins, 3 hints and a level count of 4.
  struct Session {
    const char* name;
    std::function<void(PrefsStore&)> play;
    int coins, hints, level_count;
  };
  const Session cases[] = {
      {"an order won", [](PrefsStore& s) { s.add_int("coins", 60); }, 1060, 3, 4},
      {"repairs paid, a hint used, an order won",
       [](PrefsStore& s) {
         // Coins come to 1000 - 5 - 5 + 60 = 1050, hints to 3 - 1 = 2 and the level count to 4 + 1
         // = 5. The fallbacks 5 and -1 play no part, because the file has both keys.
         s.add_int("coins", -5);
         s.add_int("coins", -5);
         s.add_int("ItemHint", -1, 5);
         s.add_int("coins", 60);
         s.add_int("LevelCount", 1, -1);
       },
       1050, 2, 5},
      // The menu's gift is computed from a balance it could not read: it fills an empty store
      // only, and what was earned on top of it still counts.
      {"the menu's gift, then a win",
       [](PrefsStore& s) {
         // The file's 1000 wins over this 100, but the 60 added on top is kept as an addition:
         // 1060, not 160.
         s.set_int("coins", 100);
         s.add_int("coins", 60);
       },
       1060, 3, 4},
  };
  for (const Session& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = case_file(c.name);
    {
      auto store = PrefsStore::open(file);
      store->set_int("coins", 1000);
      store->set_int("ItemHint", 3);
      store->set_int("LevelCount", 4);
    }
    const pid_t locker = hold_lock(file, Hold::Exclusive, Ms(1500));
    ASSERT_GT(locker, 0);
    // Waits 200 ms against a lock held for 1500, so the store opens without having read anything.
    auto store = PrefsStore::open(file, {Ms(200)});
    EXPECT_FALSE(store->values_known()) << "nothing of the file could be read";
    c.play(*store);
    store->set_int("1", 1);
    int status = 0;
    waitpid(locker, &status, 0);
    EXPECT_TRUE(store->retry());
    EXPECT_TRUE(store->values_known());
    store = PrefsStore::open(file);
    EXPECT_EQ(store->get_int("coins"), c.coins);
    EXPECT_EQ(store->get_int("ItemHint"), c.hints);
    EXPECT_EQ(store->get_int("LevelCount"), c.level_count);
    EXPECT_TRUE(store->has_key("1")) << "the order is marked done";
  }
}

// An add is an add in every state of the file, and reads see it at once.
TEST_F(PrefsRecoveryTest, AddsComposeWithValuesAndDeletes) {
  const fs::path file = case_file("adds");
  auto store = PrefsStore::open(file);
  // -1 + 1 = 0: the amount is added to the fallback and the result stored, so the next call counts
  // from 0 and ignores its fallback.
  EXPECT_EQ(store->add_int("LevelCount", 1, -1), 0) << "an absent key starts at the fallback";
  EXPECT_EQ(store->add_int("LevelCount", 1, -1), 1);
  store->set_float("f", 2.5f);
  EXPECT_EQ(store->add_int("f", 3, 10), 13) << "a key of the other kind counts as the fallback";
  store->set_int("big", 2147483600);
  // 2147483600 + 1000 would overflow an int, so the sum stops at 2147483647. That limit is what
  // gets stored, and the next add of -1000 starts from it.
  EXPECT_EQ(store->add_int("big", 1000), 2147483647) << "stops at the limit";
  EXPECT_EQ(store->add_int("big", -1000), 2147482647);
  // Closed first: while a store is open its WAL may occupy the name that the folder below needs.
  store.reset();
  fs::create_directory(with_suffix(file, "-wal"));
  store = PrefsStore::open(file);
  ASSERT_TRUE(store->values_known()) << "readable, not writable";
  // Added to the stored 1, which gives the 6 checked below.
  store->add_int("LevelCount", 5);
  store->delete_key("f");
  // 7 + 1 = 8, not 14: the delete still waiting hides the stored 13. Delete and add are on the
  // same key and count as one change, which together with LevelCount makes 2 pending.
  EXPECT_EQ(store->add_int("f", 1, 7), 8) << "an add after a delete starts from the fallback";
  EXPECT_EQ(store->get_int("LevelCount"), 6);
  EXPECT_EQ(store->pending_changes(), 2u);
  fs::remove(with_suffix(file, "-wal"));
  EXPECT_TRUE(store->retry());
  store = PrefsStore::open(file);
  EXPECT_EQ(store->get_int("LevelCount"), 6);
  EXPECT_EQ(store->get_int("f"), 8);
  EXPECT_EQ(store->get_int("big"), 2147482647);
}

// A journal SQLite would throw away is named in the log; a killed run's journal is replayed
// without a word.
TEST_F(PrefsRecoveryTest, DiscardedJournalIsLogged) {
  // discarded tells whether the warning is expected; coins is 120 when only the main file counts
  // and 170 when the journal was replayed.
  struct Journal {
    const char* name;
    std::function<void(const fs::path& file)> make;
    bool discarded;
    int coins;
  };
  // The short case has 20 bytes, fewer than the 32 of a WAL header, so it cannot even be parsed.
  const Journal cases[] = {
      {"random bytes", [](const fs::path& f) { write_bytes(with_suffix(f, "-wal"), garbage(7)); },
       true, 120},
      {"a header cut short",
       [](const fs::path& f) { write_bytes(with_suffix(f, "-wal"), std::string(20, '\x37')); },
       true, 120},
      {"a killed run's journal",
       [](const fs::path& f) {
         // Kept open: the kill ends the child with the store as it was.
         killed_run([&] { PrefsStore::open(f).release()->set_int("coins", 170); });
       },
       false, 170},
  };
  for (const Journal& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = case_file(c.name);
    PrefsStore::open(file)->set_int("coins", 120);
    c.make(file);
    // Makes sure the case really left a journal, or the checks below would prove nothing.
    ASSERT_TRUE(fs::exists(with_suffix(file, "-wal")));
    // Drops warnings logged while the case was set up, so that only the open below is judged.
    logs.warnings.clear();
    auto store = PrefsStore::open(file);
    EXPECT_EQ(store->get_int("coins"), c.coins);
    const bool logged = std::any_of(logs.warnings.begin(), logs.warnings.end(), [](auto& w) {
      return w.find("discarding the journal") != std::string::npos;
    });
    EXPECT_EQ(logged, c.discarded);
  }
}

// With no folder to keep it in, the session's progress lives in memory and the player is told.
TEST_F(PrefsRecoveryTest, StoreWithoutAFileSaysSoAndKeepsTheSession) {
  {
    auto store = PrefsStore::without_file("THERE IS NO HOME FOLDER TO KEEP IT IN");
    EXPECT_EQ(store->take_notice(),
              "PROGRESS CANNOT BE SAVED: THERE IS NO HOME FOLDER TO KEEP IT IN");
    EXPECT_TRUE(store->values_known()) << "a fresh game, not an unknown balance";
    store->set_int("coins", 100);
    EXPECT_EQ(store->add_int("coins", 60), 160);
    // There is no file to write to, so a retry cannot succeed, and the value stays readable in
    // memory.
    EXPECT_FALSE(store->retry());
    // The set and the add on the same key merge into one waiting change.
    EXPECT_EQ(store->pending_changes(), 1u);
    EXPECT_EQ(store->unsaved_reason(), "THERE IS NO HOME FOLDER TO KEEP IT IN");
  }
  // The store was closed at the end of the scope with its change unwritten, and that is logged as
  // an error.
  ASSERT_FALSE(logs.errors.empty());
  EXPECT_THAT(logs.errors.back(), HasSubstr("lost"));
  EXPECT_THAT(logs.warnings, testing::Contains(HasSubstr("PROGRESS CANNOT BE SAVED")));
}

}  // namespace
}  // namespace vx
