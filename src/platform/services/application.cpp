/*
 * Holds the running application's identity and settings and hands addresses to an external opener.
 * open_address filters by scheme, traces the decision and, unless headless, starts a command
 * through the backend's spawner or spawn_detached; a refusal or a failed start goes to the
 * unopened handler. The settings belong to the current engine, whereas the spawner is a
 * process-wide static. The Android bridge calls at the end each throw AndroidError.
 */
#include "platform/services/application.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/trace.h"

namespace vx {
namespace {

// The run's: set at each start from its settings, by its scene, or by a script.
struct State {
  std::string product_name;
  std::string version;
  std::string package_id;
  bool headless = true;
  std::string page_scheme;
  Application::UnopenedHandler unopened;
  bool opener_fails = false;
};

State& state() { return Engine::current().state<State>(); }

Application::Spawner& backend_spawner() {
  static Application::Spawner spawner;  // the backend's, given before any engine
  return spawner;
}

bool unopened(std::string_view address) {
  if (const Application::UnopenedHandler& tell = state().unopened) tell(address);
  return false;
}

// Returns the part before the first colon in lowercase, so HTTP:x gives http. A missing or leading
// colon, or a character such as a space or slash before the colon, gives an empty string.
std::string lower_scheme(std::string_view address) {
  std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (char c : address.substr(0, colon)) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(u));
  }
  return scheme;
}

// Runs in the grandchild between fork and exec: only async-signal-safe calls.
[[noreturn]] void exec_child(char* const* argv, int report_fd) {
  int devnull = open("/dev/null", O_RDWR);
  if (devnull >= 0) {
    dup2(devnull, STDIN_FILENO);
    dup2(devnull, STDOUT_FILENO);
  }
  execvp(argv[0], argv);
  int error = errno;
  ssize_t ignored = write(report_fd, &error, sizeof error);
  (void)ignored;
  // _exit leaves out the exit handlers and stdio flushing that the child inherited from the parent
  // process.
  _exit(127);
}

}  // namespace

void Application::configure(std::string product_name, std::string version, std::string package_id) {
  state().product_name = std::move(product_name);
  state().version = std::move(version);
  state().package_id = std::move(package_id);
}

const std::string& Application::product_name() { return state().product_name; }
const std::string& Application::version() { return state().version; }
const std::string& Application::identifier() { return state().package_id; }

void Application::set_headless(bool headless) { state().headless = headless; }
void Application::set_spawner(Spawner spawner) { backend_spawner() = std::move(spawner); }
void Application::set_page_scheme(std::string scheme) { state().page_scheme = std::move(scheme); }

bool Application::allowed_address(std::string_view address) {
  for (char c : address) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  std::string scheme = lower_scheme(address);
  // Without the emptiness test, an address with no scheme would equal an unset page scheme and be
  // allowed.
  const std::string& page = state().page_scheme;
  return scheme == "http" || scheme == "https" || scheme == "market" ||
         (!page.empty() && scheme == page);
}

std::vector<std::string> Application::opener_command(std::string_view address) {
  // A desktop has no store app to take a store address: its web page stands in for it.
  constexpr std::string_view kStore = "market://";
  std::string lower(address.substr(0, std::min(address.size(), kStore.size())));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The prefix matches in any letter case. Its 9 characters are dropped and the rest, such as
  // details?id=x, follows the web prefix; market: without the slashes is passed on as it is.
  if (lower == kStore)
    return {"xdg-open",
            "https://play.google.com/store/apps/" + std::string(address.substr(kStore.size()))};
  return {"xdg-open", std::string(address)};
}

bool Application::open_address(std::string_view address) {
  // An empty address fails without telling the unopened handler, unlike the other failures below.
  if (address.empty()) {
    Trace::emit("url", "empty");
    return false;
  }
  if (!allowed_address(address)) {
    log::warning("open address refused (only http, https, market and the page scheme): " +
                 Trace::quote(address));
    Trace::emit("url", "refuse " + Trace::quote(address));
    return unopened(address);
  }
  Trace::emit("url", "open " + Trace::quote(address));
  State& s = state();
  bool started = !s.opener_fails;
  // When headless, nothing is started and the call still succeeds, unless opener_fails is set.
  // That flag also skips the spawn, so the failure path can run without a process.
  if (!s.headless && started) {
    std::vector<std::string> argv = opener_command(address);
    const Spawner& spawner = backend_spawner();
    started = spawner ? spawner(argv) : spawn_detached(argv);
  }
  if (started) return true;
  log::error("cannot start the address opener for " + Trace::quote(address));
  Trace::emit("url", "unopened " + Trace::quote(address));
  return unopened(address);
}

void Application::set_unopened_handler(UnopenedHandler handler) {
  state().unopened = std::move(handler);
}

void Application::set_opener_fails(bool fails) { state().opener_fails = fails; }

void Application::vibrate() {
  Trace::emit("vibrate", "handset");
  if (!state().headless) log::info("vibrate");
}

bool Application::spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  // Built before fork: the child may not allocate.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The grandchild reports a failed exec through the pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // A second fork leaves the opener to init, so nothing waits for it and no zombie stays.
    setsid();
    pid_t grandchild = fork();
    if (grandchild == 0) exec_child(args.data(), report[1]);
    _exit(grandchild < 0 ? 1 : 0);
  }
  // The parent's write end must be closed before the read below, or the pipe would never reach its
  // end and the read would hang.
  close(report[1]);
  int status = 0;
  // Reaps the middle child, which exits as soon as it has forked. A signal can interrupt the wait,
  // hence the retry.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int exec_error = 0;
  ssize_t got;
  do {
    // Blocks until the grandchild's exec: success closes the last write end and gives 0 bytes,
    // failure gives the bytes of errno.
    got = read(report[0], &exec_error, sizeof exec_error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // Both tests are needed: if the second fork fails, the pipe also ends with 0 bytes, and only
  // exit status 1 shows the failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

AndroidObject AndroidBridge::current_activity() { throw AndroidError(); }

AndroidObject AndroidObject::call_object(std::string_view, std::vector<Argument>) const {
  throw AndroidError();
}

int AndroidObject::call_int(std::string_view, std::vector<Argument>) const { throw AndroidError(); }

std::string AndroidObject::get_string_field(std::string_view) const { throw AndroidError(); }

}  // namespace vx
