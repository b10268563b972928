/*
 * Checks that two processes changing one preferences file at the same time leave the sum of both
 * their changes in it. The test writes a starting value, then forks two children that open the
 * file, wait on a shared pipe and make random changes. Their tallies come back through one pipe
 * per child, and the test reopens the file to compare three counters with start plus tallies. A
 * tally whose changes is -1 marks a child that failed or still had unwritten changes.
 */
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/services/prefs_store.h"
#include "platform/services/prefs_test_files.h"
#include "temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Crosses a pipe as raw bytes, so it must stay plain numbers, without pointers or strings.
struct Sums {
  long long coins = 0, hints = 0, wins = 0, changes = 0;
};

// One copy of the game playing at full speed: rewards, repairs, hints used and earned.
Sums play(PrefsStore& store, unsigned seed, int changes) {
  std::mt19937 random(seed);
  Sums s;
  for (int i = 0; i < changes; ++i) {
    switch (random() % 4) {
      case 0: {
        const int reward = 50 + static_cast<int>(random() % 100);
        store.add_int("coins", reward);
        // The third argument is the value an absent key starts from: the first win takes
        // LevelCount from -1 to 0. The test must read with the same fallback.
        store.add_int("LevelCount", 1, -1);
        s.coins += reward;
        ++s.wins;
        s.changes += 2;
        break;
      }
      case 1:
        store.add_int("coins", -5);
        s.coins -= 5;
        ++s.changes;
        break;
      case 2:
        store.add_int("ItemHint", -1, 5);
        --s.hints;
        ++s.changes;
        break;
      default:
        store.add_int("ItemHint", 2, 5);
        s.hints += 2;
        ++s.changes;
        break;
    }
  }
  return s;
}

// Two processes on one file, let go together once both have opened it; each reports what it
// changed.
std::vector<Sums> two_copies(const fs::path& file, unsigned seed, int changes) {
  std::vector<pid_t> children;
  std::vector<int> pipes;
  int go[2];
  if (pipe(go) != 0) return {};
  for (unsigned copy = 0; copy < 2; ++copy) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      // With its own write end closed, a child sees end of file instead of waiting forever if the
      // parent goes away.
      close(go[1]);
      Sums s;
      {
        auto store = PrefsStore::open(file);
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(1);
        // Trial 3 seeds its copies with 6 and 7, so no two copies in a run share a seed.
        s = play(*store, seed * 2 + copy, changes);
        if (store->pending_changes() != 0) s.changes = -1;
      }
      ssize_t written = write(fds[1], &s, sizeof s);
      (void)written;
      // _exit skips destructors and the exit handlers inherited from the test process, so the
      // store sits in its own block to be destroyed before the tally is sent.
      _exit(0);
    }
    // While the parent held this end, its read below could not end if the child died without
    // writing.
    close(fds[1]);
    children.push_back(child);
    pipes.push_back(fds[0]);
  }
  close(go[0]);
  // One byte per child: each reads a single byte, so neither takes the other's.
  const char both[2] = {'g', 'g'};
  if (write(go[1], both, 2) != 2) return {};
  close(go[1]);
  std::vector<Sums> out;
  for (std::size_t k = 0; k < children.size(); ++k) {
    Sums s;
    if (read(pipes[k], &s, sizeof s) != static_cast<ssize_t>(sizeof s)) s.changes = -1;
    close(pipes[k]);
    int status = 0;
    waitpid(children[k], &status, 0);
    out.push_back(s);
  }
  return out;
}

// Trials are short by default; VX_TWO_COPY_TRIALS and VX_TWO_COPY_CHANGES make a long run.
int from_env(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

TEST(PrefsTwoCopiesTest, NoChangeOfEitherCopyIsLost) {
  test::LogCapture logs;
  const int trials = from_env("VX_TWO_COPY_TRIALS", 4);
  const int changes = from_env("VX_TWO_COPY_CHANGES", 300);
  long long made = 0, stored = 0;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    test::TempFolder folder("two-copies");
    const fs::path file = folder.path() / "prefs.sqlite";
    {
      // Destroyed before the fork, so the children inherit no open store.
      auto store = PrefsStore::open(file);
      store->set_int("coins", 1000);
    }
    const std::vector<Sums> copies = two_copies(file, static_cast<unsigned>(trial), changes);
    ASSERT_EQ(copies.size(), 2u);
    Sums total;
    for (const Sums& s : copies) {
      ASSERT_GE(s.changes, 0) << "a copy kept changes it could not write";
      total.coins += s.coins;
      total.hints += s.hints;
      total.wins += s.wins;
      total.changes += s.changes;
    }
    auto store = PrefsStore::open(file);
    EXPECT_EQ(store->get_int("coins"), 1000 + total.coins);
    EXPECT_EQ(store->get_int("ItemHint", 5), 5 + total.hints);
    EXPECT_EQ(store->get_int("LevelCount", -1), -1 + total.wins);
    made += total.changes;
    // Each counter's distance from its start, step by step, is what the store kept of them.
    if (store->get_int("coins") == 1000 + total.coins &&
        store->get_int("ItemHint", 5) == 5 + total.hints &&
        store->get_int("LevelCount", -1) == -1 + total.wins)
      stored += total.changes;
  }
  std::cout << "[   INFO   ] two copies, " << trials << " trials: " << made << " changes made, "
            << stored << " stored\n";
  EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

}  // namespace
}  // namespace vx
