/*
 * The handler only stores the signal's number in a global, and the query functions read it, so the
 * work of stopping happens outside the handler.
 */
#include "platform/core/stop_request.h"

#include <csignal>

namespace vx {
namespace {

// The type a handler may write while the interrupted code reads it.
volatile std::sig_atomic_t g_signal = 0;

void on_stop(int signal) { g_signal = signal; }

}  // namespace

void catch_stop_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool stop_requested() { return g_signal != 0; }

int stop_signal() { return g_signal; }

const char* stop_signal_name() {
  return g_signal == SIGTERM ? "SIGTERM" : g_signal == SIGINT ? "SIGINT" : "";
}

int stopped_exit_code() { return 128 + g_signal; }

}  // namespace vx
