#include "driver/monkey.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <ostream>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "driver/command_feed.h"
#include "driver/monkey_actions.h"
#include "driver/monkey_survey.h"
#include "driver/path_resolver.h"
#include "driver/runner.h"
#include "driver/screen_print.h"
#include "driver/script_lexer.h"
#include "driver/session_recorder.h"
#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_module.h"

namespace vx::driver {
namespace {

std::string fixed(double v, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// The script goes to its file line by line as it is made, straight through write(2), so that a
// crash keeps every line that ran and the crash handler can add its own.
int g_script_fd = -1;
// Formatted ahead of time, so that the signal handler has only to write it out.
char g_crash_note[1024];

// Keeps to write and _exit, which may be called from a signal handler; stdio and allocation may
// not, as the crash can have struck in the middle of them.
void on_crash(int) {
  if (g_script_fd >= 0) {
    const char line[] = "# the game crashed during the line above\n";
    [[maybe_unused]] auto n = write(g_script_fd, line, sizeof line - 1);
  }
  [[maybe_unused]] auto n = write(STDERR_FILENO, g_crash_note, std::strlen(g_crash_note));
  _exit(1);
}

void catch_crashes(const std::string& replay) {
  // A longer command is cut to fit the buffer, still ending in a null.
  std::snprintf(g_crash_note, sizeof g_crash_note,
                "\nmonkey: the game crashed; everything it did up to the crash is replayed by\n"
                "  %s\n",
                replay.c_str());
  // The sanitizers report bad memory accesses themselves (and exit 1); an abort is the engine
  // stopping on one of its own bugs.
  std::signal(SIGABRT, on_crash);
#ifndef __SANITIZE_ADDRESS__
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, on_crash);
#endif
}

class Monkey final : public CommandFeed {
 public:
  Monkey(const MonkeyOptions& options, const RunnerHooks& hooks, int fd)
      : options_(options), hooks_(hooks), hand_(options.seed), fd_(fd) {}

  std::string file() const override { return options_.script_out.string(); }
  std::optional<Line> next(const RunState& run) override;
  std::optional<std::string> verdict(const RunState& run) override;

  // Ends the script (why it stopped, and an expectation that a replay fails on an error line as
  // the run did) and says what the run did.
  void finish(int code, std::ostream& messages);

 private:
  Line emit(std::string text);
  // The parts of the interface (a panel, or a control of its own) that showed a control.
  void note_panels(const Survey& survey);
  void begin_action(const RunState& run, Action action);
  // Whether the action that has just ended changed what the player sees.
  bool judge_action(const RunState& run);
  std::optional<std::string> soft_lock(const RunState& run, bool effect);

  // Both are references, so the options and hooks must outlive the monkey.
  const MonkeyOptions& options_;
  const RunnerHooks& hooks_;
  MonkeyHand hand_;
  int fd_;
  int line_ = 0;
  bool started_ = false;
  // Lines of the current action not yet given out. Empty while action_ is set means that the last
  // of them has been handed over.
  std::deque<std::string> pending_;
  // The action under way, and what the screen showed before it.
  std::optional<Action> action_;
  // Once nothing has changed the screen for a while, every control on it is tried in turn.
  std::deque<Action> probe_;
  // Its first entry is a marker, not a control, so being non-empty means that a probe is under way
  // even before a control has been tried.
  std::vector<std::string> probed_;
  double probe_began_ = 0;
  std::string probe_screen_;
  ScreenPrint before_;
  std::uint64_t clicks_before_ = 0;
  std::size_t trace_before_ = 0;
  double last_effect_ = 0;
  Survey last_survey_;
  std::size_t faults_seen_ = 0;
  std::size_t trace_seen_ = 0;
  std::string stop_;
  double now_ = 0;
  std::array<int, kActionKinds> tally_{};
  std::set<std::string> screens_;
  std::set<std::string> panels_;
  std::set<std::string> clicked_;
};

// The newline goes to the file only; the runner gets the text without it. Lines count from 1, as
// in the file, so messages point at the right place. A failed write is reported and the run goes
// on.
CommandFeed::Line Monkey::emit(std::string text) {
  text += '\n';
  if (write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    std::fprintf(stderr, "monkey: cannot write the script %s: %s\n", file().c_str(),
                 std::strerror(errno));
  text.pop_back();
  return {std::move(text), ++line_};
}

std::optional<CommandFeed::Line> Monkey::next(const RunState& run) {
  now_ = run.now;
  if (!started_) {
    started_ = true;
    const std::string seed = std::to_string(options_.seed);
    pending_ = {
        "# A monkey's run: seed " + seed + ", " + fixed(options_.seconds, 0) +
            " s of play, made by `voltaryx --headless --monkey " + fixed(options_.seconds, 0) +
            " --seed " + seed + "`.",
        "# Replay it with `voltaryx --headless --script " + file() + " --seed " + seed + "`.",
        "player"};
    // What the store holds as the run begins, so that the script replays on a fresh folder.
    if (run.store)
      for (std::string& line : store_lines(*run.store)) pending_.push_back(std::move(line));
    pending_.push_back(options_.scene.empty() ? "start" : "start " + quote(options_.scene));
    action_ = Action{ActionKind::Restart, {}, false};
  } else if (pending_.empty()) {
    if (run.now >= options_.seconds) return std::nullopt;
    Engine& engine = *run.engine;
    last_survey_ = survey_screen(engine, hooks_);
    screens_.insert(last_survey_.screen_name());
    note_panels(last_survey_);
    if (probe_.empty()) {
      Action action = hand_.next(last_survey_, engine.world());
      if (action.kind == ActionKind::Restart && !options_.scene.empty())
        action.lines = {"restart " + quote(options_.scene)};
      begin_action(run, std::move(action));
    } else {
      begin_action(run, std::move(probe_.front()));
      probe_.pop_front();
    }
  }
  std::string text = std::move(pending_.front());
  pending_.pop_front();
  return emit(std::move(text));
}

void Monkey::note_panels(const Survey& survey) {
  for (const Button* b : survey.buttons) {
    const std::string path = object_path(b->object());
    // Cuts the path before its second slash: "Canvas/Shop/Buy" gives "Canvas/Shop". With one slash
    // or none the whole path stays, as npos + 1 wraps to 0 and the search again finds no second
    // slash.
    const std::size_t second = path.find('/', path.find('/') + 1);
    panels_.insert(survey.scene + ": " + path.substr(0, second));
  }
}

void Monkey::begin_action(const RunState& run, Action action) {
  Engine& engine = *run.engine;
  trace_before_ = run.trace->size();
  action_ = std::move(action);
  ++tally_[static_cast<std::size_t>(action_->kind)];
  // Copied, not moved: judge_action still needs the first line for the list of probed controls.
  pending_.assign(action_->lines.begin(), action_->lines.end());
  // The print, the click count and the trace length have to be taken before the first line runs,
  // as judge_action compares against them.
  before_ = screen_print(engine.world());
  const UiModule* ui = engine.module<UiModule>();
  clicks_before_ = ui ? ui->click_count() : 0;
}

// An input had an effect when it reached something that takes input and the screen changed
// after it; walking, steering, the keys and the view's gestures act on the view and the world.
bool Monkey::judge_action(const RunState& run) {
  const Action action = std::move(*action_);
  // Cleared so that an action is judged once.
  action_.reset();
  if (action.kind == ActionKind::Restart) {
    // A restart counts as an effect, so the soft lock's clock starts afresh from it.
    last_effect_ = run.now;
    return true;
  }
  if (!action.is_input() || !run.engine) return false;
  Engine& engine = *run.engine;
  const ScreenPrint after = screen_print(engine.world());
  const UiModule* ui = engine.module<UiModule>();
  const bool clicked = ui && ui->click_count() > clicks_before_;
  if (clicked && !action.control.empty())
    clicked_.insert(last_survey_.scene + ": " + action.control);
  bool effect = false;
  if (action.kind == ActionKind::Tap || action.kind == ActionKind::Drag)
    effect = (clicked || action.presses_something) && !(after == before_);
  else
    effect = after.view != before_.view || after.world != before_.world;
  if (effect) last_effect_ = run.now;
  if (!action.control.empty()) {
    bool loaded = false;
    // Starts at the trace's length from before the action, so a scene load counts only when it was
    // logged during this action.
    for (std::size_t k = trace_before_; k < run.trace->size() && !loaded; ++k)
      loaded = (*run.trace)[k].find(" scene load ") != std::string::npos;
    hand_.tapped(last_survey_.scene + ": " + action.control, effect, loaded);
  }
  // probed_ holds at least the marker during a probe, so the last control is recorded too, though
  // the queue is empty by then.
  if (!probe_.empty() || !probed_.empty()) probed_.push_back(action.lines.front());
  return effect;
}

// A run is locked once nothing the player did has changed the screen for kSoftLockSeconds and
// then each control on screen, tried once, changed nothing either: long attempts (a walk that
// gets nowhere) and the game's own waits (an overlay, a loading screen, a timeline) end well
// before that.
std::optional<std::string> Monkey::soft_lock(const RunState& run, bool effect) {
  // Works in stages over several calls. Until the time is up it forgets any probe; then it fills
  // the queue and waits while next plays it; when the queue is empty and nothing has had an
  // effect, it reports the lock. An effect at any stage ends the probe.
  const bool probing = !probed_.empty();
  if (effect || (!probing && run.now - last_effect_ < kSoftLockSeconds)) {
    probe_.clear();
    probed_.clear();
    return std::nullopt;
  }
  if (!probing) {
    const Survey now = survey_screen(*run.engine, hooks_);
    probe_screen_ = now.screen_name();
    const std::vector<Action> all = hand_.probe(now, run.engine->world());
    probe_.assign(all.begin(), all.end());
    probe_began_ = run.now;
    probed_.push_back("(the probe)");
    // With no control to try there is nothing to wait for, so the lock is reported at once.
    if (!probe_.empty()) return std::nullopt;
  } else if (!probe_.empty()) {
    return std::nullopt;
  }
  std::string tried;
  // Starts at 1 to leave out the marker, as does the count below.
  for (std::size_t k = 1; k < probed_.size(); ++k) tried += "; " + probed_[k];
  return "a soft lock: nothing the player did changed the screen for " +
         fixed(probe_began_ - last_effect_, 1) + " s on " + probe_screen_ + ", nor did " +
         (probed_.size() > 1 ? "any of the " + std::to_string(probed_.size() - 1) +
                                   " controls on it, each tried once" + tried
                             : std::string("anything: no control is on screen"));
}

std::optional<std::string> Monkey::verdict(const RunState& run) {
  now_ = run.now;
  const auto& all = *run.faults;
  if (all.size() > faults_seen_) {
    const FaultRecord& f = all[faults_seen_];
    faults_seen_ = all.size();
    return stop_ = "a fault guard was hit: fault in " + f.where + ": " + f.what;
  }
  const std::vector<std::string>& trace = *run.trace;
  for (; trace_seen_ < trace.size(); ++trace_seen_)
    if (trace[trace_seen_].find(" log error ") != std::string::npos)
      return stop_ = "an error line in the log: " + trace[trace_seen_++];
  if (pending_.empty() && action_) {
    const bool effect = judge_action(run);
    if (run.engine)
      if (std::optional<std::string> lock = soft_lock(run, effect)) return stop_ = *lock;
  }
  return std::nullopt;
}

// Must run while the script file is still open, as it adds the closing lines to it.
void Monkey::finish(int code, std::ostream& messages) {
  if (code == 0)
    emit("# " + fixed(now_, 1) + " s played, nothing found");
  else if (!stop_.empty())
    emit("# the monkey stopped here at " + fixed(now_, 1) + " s: " + stop_);
  else
    emit("# the run stopped here at " + fixed(now_, 1) + " s with exit code " +
         std::to_string(code));
  emit("expect no-trace \"log error\"");
  int inputs = 0;
  std::string hands, others;
  // Each entry goes in with a leading ", ". The inputs are printed in brackets, so theirs is cut
  // off below; the others follow the bracket and keep it. The std::min there matters when there
  // were no inputs, as substr(2) on an empty string throws.
  for (int k = 0; k < kActionKinds; ++k) {
    const auto kind = static_cast<ActionKind>(k);
    const int n = tally_[static_cast<std::size_t>(k)];
    if (n == 0) continue;
    const bool input = Action{kind, {}}.is_input();
    std::string& list = input ? hands : others;
    list += ", " + std::to_string(n) + " " + action_noun(kind);
    if (input) inputs += n;
  }
  std::string screens, panels, clicked;
  for (const auto& s : screens_) screens += (screens.empty() ? "" : ", ") + s;
  for (const auto& p : panels_) panels += (panels.empty() ? "" : ", ") + p;
  for (const auto& c : clicked_) clicked += "\n  " + c;
  messages << "monkey: seed " << options_.seed << ", " << fixed(now_, 1) << " s played, " << inputs
           << " inputs (" << hands.substr(std::min<std::size_t>(2, hands.size())) << ")" << others
           << "\n"
           << "monkey: screens reached: " << screens << "\n"
           << "monkey: panels reached: " << panels << "\n"
           << "monkey: " << clicked_.size() << " controls clicked:" << clicked << "\n"
           << "monkey: "
           << (code == 0
                   ? "nothing found"
                   : "stopped: " + (stop_.empty() ? "exit code " + std::to_string(code) : stop_))
           << "\nmonkey: the script is " << file()
           << "; replay it with `voltaryx --headless --script " << file() << " --seed "
           << options_.seed << "`" << std::endl;
}

}  // namespace

// Returns 2 when the script cannot be opened, otherwise the runner's exit code.
int run_monkey(const MonkeyOptions& given, const RunnerHooks& hooks, std::ostream& messages) {
  // A copy, so that a default name can be filled in: seed 7 gives monkey-7.vs. It lives as long as
  // the monkey that refers to it.
  MonkeyOptions options = given;
  if (options.script_out.empty())
    options.script_out = "monkey-" + std::to_string(options.seed) + ".vs";
  // An existing script of the same name is emptied.
  const int fd = ::open(options.script_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    messages << "monkey: cannot write the script " << options.script_out.string() << ": "
             << std::strerror(errno) << std::endl;
    return 2;
  }
  // Set before the handlers are installed, so that a crash from then on can be noted in the
  // script.
  g_script_fd = fd;
  catch_crashes("voltaryx --headless --script " + options.script_out.string() + " --seed " +
                std::to_string(options.seed));
  Monkey monkey(options, hooks, fd);
  RunnerOptions run;
  run.script = options.script_out;
  run.data_dir = options.data_dir;
  run.seed = options.seed;
  run.trace = options.trace;
  run.feed = &monkey;
  run.screenshot = options.screenshot;
  const int code = run_script(run, hooks, messages);
  monkey.finish(code, messages);
  // Reset before the close, so that a crash later on does not write to a closed descriptor or to
  // another file that got its number.
  g_script_fd = -1;
  ::close(fd);
  return code;
}

}  // namespace vx::driver
