#pragma once

namespace vx {

// SIGTERM and SIGINT ask the game to end: the frame loops stop at the end of their frame and
// the session closes as on quitting (waiting changes stored, the log closed). A second signal
// ends the process at once, for a game that does not get back to its loop.
void catch_stop_signals();
bool stop_requested();
// The signal that asked, 0 for none.
int stop_signal();
// "SIGTERM", "SIGINT", or "" for none.
const char* stop_signal_name();
// The exit code of a run ended by a signal: 128 + its number, as a shell reports one.
int stopped_exit_code();

}  // namespace vx
