#pragma once

#include <cstdint>
#include <filesystem>

namespace vx::app {

// The two halves of scripts/kill-test, hidden modes of the game (--kill-test write|check).
//
// write: a headless session on DIR that writes every kind of stored key (ints, floats, deletes,
// the game's own keys, some through GlobalValues, and saves) through Prefs, frame after frame,
// until it is killed. Each change is noted in DIR/kill-acks.log before it starts ("B ...") and
// once the store has it in the file ("A ...").
//
// check: opens the store DIR/prefs.sqlite as the game would and compares it with what the notes
// say it must hold: DIR/kill-model.txt (the state checked last time) with the acknowledged
// changes of DIR/kill-acks.log applied. The one change begun but not acknowledged may or may not
// be there. A store moved aside, or refusing to be written, is a damaged store. When all is
// well the model is written back and the notes cleared, so the next run goes on from there;
// otherwise both stay as they were, so the check can be run again on the folder. Prints:
//   kill-test check: N acknowledged writes, K keys checked, L lost, store clean
// and returns 0 when nothing is lost and the store is clean, 1 otherwise.
int run_kill_test_writer(const std::filesystem::path& dir, std::uint64_t seed);
int run_kill_test_check(const std::filesystem::path& dir);

}  // namespace vx::app
