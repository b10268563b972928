/*
 * Runs a script of commands against an engine and reports the outcome as messages and an exit
 * code. execute() loads a whole script or draws lines from a feed, and run_list passes each
 * command through with_values to run_command, which does the work itself or hands it to a cmd_
 * method. The engine lives from boot to kill or tear_down, while the trace, faults, given answers,
 * remembered values and running clock belong to Run and carry on across restarts. Failures travel
 * as exceptions: ExpectationFailed for a game that did not do what was wanted, ScriptError for a
 * script that cannot be carried out, and run_list turns both into a RunStop that names the line.
 */
#include "driver/runner.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

#include <stdlib.h>

#include "driver/conditions.h"
#include "driver/control_parse.h"
#include "driver/controls.h"
#include "driver/named_values.h"
#include "driver/player_hands.h"
#include "driver/player_mode.h"
#include "driver/player_taps.h"
#include "driver/script_error.h"
#include "driver/script_parser.h"
#include "driver/shot_layout.h"
#include "driver/steer.h"
#include "driver/trace.h"
#include "driver/walk.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/core/stop_request.h"
#include "platform/input/input_translator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/guarded_call.h"
#include "platform/services/application.h"
#include "platform/services/data_folder_lock.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/ui/button.h"

namespace vx::driver {
namespace {

constexpr double kUntilLimit = 30.0;

// Ends the run: exit code and the message, already located at its line.
struct RunStop {
  // 1 for a failed expectation, 2 for a script or engine error, 3 for a data folder in use; a stop
  // signal brings its own code.
  int code;
  std::string message;
};

// A day of frames is more than any scenario needs; longer is a typo.
constexpr double kMaxSeconds = 86400;

// Rounds to the nearest whole frame: at 50 frames per second 0.5 s gives 25 frames, and 0.005 s
// gives 0.25, so none at all.
int frames_for(double seconds, double frame_seconds) {
  if (seconds < 0 || seconds > kMaxSeconds)
    throw ScriptError("a time of 0 to " + format_number(kMaxSeconds) + " seconds, not " +
                      format_number(seconds));
  return static_cast<int>(std::llround(seconds / frame_seconds));
}

// Where a pointer aimed at an object lands: the middle of what a press would hit (its
// collider), seen through the main camera.
glm::vec2 screen_point(SceneObject& target) {
  const Camera* camera = Camera::main_camera();
  if (!camera) throw ScriptError("no main camera to see " + target.name() + " through");
  glm::vec3 centre = target.transform().position();
  if (const auto* c = target.component<Collider>(); c && !c->bounds().is_empty())
    centre = c->bounds().center();
  const glm::vec3 p = camera->to_screen(centre);
  // A point behind the camera still projects to some X and Y, so the depth has to be checked
  // before these are used.
  if (p.z <= 0) throw ScriptError(target.name() + " is behind the main camera");
  return {p.x, p.y};
}

double number_arg(const Token& t, const std::string& what) {
  if (t.kind != TokenKind::Number) throw ScriptError(what + " is a number, not " + token_text(t));
  return t.number;
}

int int_arg(const Token& t, const std::string& what) {
  const double v = number_arg(t, what);
  if (!is_int(t)) throw ScriptError(what + " is an integer");
  return static_cast<int>(v);
}

// Takes a trailing `within SECONDS` off the tokens; the limit, 30 s when there is none.
double take_within(std::vector<Token>& tokens) {
  // The word is looked for second from the end, and a quoted "within" does not count. The limit's
  // range is left to frames_for.
  if (tokens.size() < 2 || tokens[tokens.size() - 2].kind != TokenKind::Word ||
      tokens[tokens.size() - 2].text != "within")
    return kUntilLimit;
  const double limit = number_arg(tokens.back(), "the limit in seconds");
  tokens.resize(tokens.size() - 2);
  return limit;
}

// Takes a trailing `WORD X Y` off the tokens: that point of the screen, or `otherwise`.
glm::vec2 take_point(std::vector<Token>& tokens, const char* word, glm::vec2 otherwise) {
  // For `100 0 20 from 50 60` n is 6, the word is found at index 3, the point is (50, 60) and `100
  // 0 20` is left for the caller to count.
  const std::size_t n = tokens.size();
  if (n < 3 || tokens[n - 3].kind != TokenKind::Word || tokens[n - 3].text != word)
    return otherwise;
  const glm::vec2 p(number_arg(tokens[n - 2], "X"), number_arg(tokens[n - 1], "Y"));
  tokens.resize(n - 3);
  return p;
}

std::string word_or_string(const Token& t, const std::string& what) {
  if (t.kind == TokenKind::Word || t.kind == TokenKind::String) return t.text;
  throw ScriptError(what + " is a name, not " + token_text(t));
}

// Counts the arguments after the command's name, both bounds included; their kinds are checked
// where they are read.
void arity(const Command& c, std::size_t min, std::size_t max, const char* usage) {
  if (c.args.size() < min || c.args.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

std::string level_name(log::Level level) {
  switch (level) {
    case log::Level::Info:
      return "info";
    case log::Level::Warning:
      return "warning";
    case log::Level::Error:
      return "error";
  }
  // Reached only by a value that is none of the enumerators.
  return "error";
}

// One run from set_up to tear_down. It keeps references to the options, hooks and message stream,
// so these must outlive it. hands_ is declared after engine_, and engine_ after store_, so that
// destruction takes them in the order of their dependence.
class Run final : public TraceLog {
 public:
  Run(const RunnerOptions& options, const RunnerHooks& hooks, std::ostream& messages)
      : options_(options), hooks_(hooks), messages_(messages) {}

  int execute();
  void add(std::string_view kind, std::string_view details) override;

 private:
  void set_up();
  void tear_down();
  void open_store();
  void close_store();
  void run_list(const std::vector<Command>& list);
  void run_feed(CommandFeed& feed);
  // A view of the run for the feed: the pointers lead into this object, and the engine's is null
  // while no game runs. Faults are taken in first so that the list it shows is up to date.
  RunState state() {
    take_faults();
    return {engine_.get(), now(), &trace_lines_, store_.get(), &faults_};
  }
  // Moves what the running engine's guards caught (or those outside any engine) to the script's
  // list, which goes on across restarts.
  void take_faults() {
    // This refers to the guards' own list, so the records are copied out before it is cleared.
    const std::vector<FaultRecord>& caught = vx::faults();
    faults_.insert(faults_.end(), caught.begin(), caught.end());
    clear_faults();
  }
  void run_command(const Command& c);
  // Always throws, so callers may rely on the condition holding after it.
  void fail(const std::string& what, const std::string& got) {
    throw ExpectationFailed("expected " + what + ", got " + got);
  }
  void pass() { ++passed_; }
  void check_hook(const HookResult& r, const std::string& what);
  void give_answer(std::function<HookResult()> give, const std::string& what);
  // A failure of the hook is the expectation `wanted` failing; an error is the command's.
  void expect_hook(const HookResult& r, const std::string& wanted, const std::string& what) {
    if (r.code == HookResult::Code::Failed) fail(wanted, r.message);
    check_hook(r, what);
  }
  // An empty hook means the build lacks the feature, which is an error of the script and not a
  // failed expectation.
  template <class Hook>
  const Hook& hook(const Hook& h, const char* command) {
    if (!h) throw ScriptError(std::string(command) + " is not available in this build");
    return h;
  }

  Engine& engine();
  void boot(const Command& c);
  void kill();
  void force_random(int value);
  void step_frames(int n);
  void check_forced_error();
  void finish_faults();
  double now() const;
  // Made anew for each use, because it is tied to the world of the engine running now and a
  // restart replaces that.
  PathResolver resolver() { return PathResolver(engine().world()); }
  SceneObject& target_object(const std::vector<Token>& tokens);

  PlayerHands& hands();
  // TARGET [within SECONDS], for walk and steer: the target and the frames allowed.
  SceneObject& target_within(const Command& c, int& max_frames, std::string& what);

  void cmd_until(const Command& c);
  void cmd_press(const Command& c);
  void cmd_tap(const Command& c);
  void cmd_walk(const Command& c);
  void cmd_steer(const Command& c);
  void cmd_key(const Command& c);
  void cmd_input(const Command& c);
  void cmd_call(const Command& c);
  void cmd_set(const Command& c);
  void cmd_aim(const Command& c);
  void cmd_pref(const Command& c);
  void cmd_expect(const Command& c);
  void cmd_expect_pref(const Command& c);
  void cmd_expect_trace(const Command& c, bool wanted);
  void cmd_print(const Command& c);
  void cmd_service(const Command& c);
  void cmd_shot(const Command& c);
  void cmd_remember(const Command& c);
  void cmd_finger(const Command& c);
  void cmd_tap_at(const Command& c);
  void cmd_try(const Command& c);
  // Where AT is on the screen: X Y, a control's button, or a target wherever it is (or was when
  // last seen), whatever is on top.
  glm::vec2 place_of(const std::vector<Token>& at);
  Command with_values(const Command& c) const;

  const RunnerOptions& options_;
  const RunnerHooks& hooks_;
  std::ostream& messages_;
  Script script_;
  std::filesystem::path data_dir_;
  // True only when set_up made the folder itself; it is what allows tear_down to delete it.
  bool temp_dir_ = false;
  // Held until the Run is destroyed, which is after the store has been closed.
  DataFolderLock folder_lock_;
  std::ofstream trace_file_;
  std::ostream* trace_out_ = &std::cout;
  // A stream without a buffer drops what is written to it; trace_lines_ still gets the lines, so
  // `expect trace` works without visible output.
  std::ostream no_trace_{nullptr};
  std::mutex trace_mutex_;
  std::vector<std::string> trace_lines_;
  // Index of the first trace line the next `expect trace` or `expect no-trace` looks at.
  std::size_t trace_cursor_ = 0;
  std::unique_ptr<PrefsStore> store_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<PlayerHands> hands_;
  // Seconds played by the engines before this one.
  double time_base_ = 0;
  std::deque<int> pending_random_;   // forced before the engine exists
  std::vector<FaultRecord> faults_;  // the script's, of every engine it ran, in order
  // The stand-ins' answers the script gave, in order: each new engine is given them again.
  std::vector<std::function<HookResult()>> answers_;
  std::deque<int> forced_random_;  // forced into the running engine, the undrawn at the back
  int random_line_ = 0;
  // The first complaint of the random source not yet reported; empty when there is none.
  std::string forced_error_;
  // Index into faults_ from which faults are allowed; SIZE_MAX means that none are.
  std::size_t faults_allowed_from_ = SIZE_MAX;
  int log_sink_ = 0;
  double frame_seconds_ = Engine::kHeadlessFrame;
  int passed_ = 0;
  int failed_ = 0;
  NamedValues named_;
  std::map<std::string, glm::vec2> last_seen_;  // by the target as written
};

// Keeps time rising across restarts: if the first engine ran 12.5 s and its successor has run 2 s,
// the time is 14.5.
double Run::now() const { return time_base_ + (engine_ ? engine_->clock().real_time() : 0.0); }

void Run::add(std::string_view kind, std::string_view details) {
  // The log may be written from other threads.
  std::lock_guard lock(trace_mutex_);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", now());
  std::string line = std::string(stamp) + " " + std::string(kind);
  if (!details.empty()) line += " " + std::string(details);
  *trace_out_ << line << '\n';
  // Stored last, since the move empties the line that was just written out.
  trace_lines_.push_back(std::move(line));
}

// Whatever ends the run, control comes back here, so the closing steps are done after a failure as
// well as after a success. Screenshot and fault report come before tear_down because it discards
// the engine.
int Run::execute() {
  int code = 0;
  // Faults of an earlier run in this process are not this script's, even when it stops before
  // its first line.
  clear_faults();
  try {
    if (options_.feed) {
      script_.file = options_.feed->file();
      set_up();
      run_feed(*options_.feed);
    } else {
      script_ = load_script(options_.script);
      check_player_script(script_);
      set_up();
      run_list(script_.commands);
    }
  } catch (const RunStop& stop) {
    code = stop.code;
    messages_ << stop.message << '\n';
  } catch (const ScriptError& e) {  // before any line runs: the script cannot be read
    code = 2;
    messages_ << e.what() << '\n';
  }
  // A failed expectation ends the run, so at most one is counted here; finish_faults may add one
  // more.
  if (code == 1) ++failed_;
  if (engine_ && !options_.screenshot.empty() && !Screen::capture(options_.screenshot.string()))
    messages_ << "cannot write the screenshot " << options_.screenshot.string() << '\n';
  finish_faults();
  // Faults turn a run that otherwise succeeded into a failed one, but they do not hide a more
  // specific code such as 2 or 3.
  if (code == 0 && failed_ > 0) code = 1;
  tear_down();
  messages_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return code;
}

// Prepares output, data folder, trace and store in that order; the engine waits for `start`. A
// throw from here is still followed by tear_down.
void Run::set_up() {
  if (options_.trace.empty()) {
    // Someone feeding commands line by line is not shown the trace unless a file was asked for.
    trace_out_ = options_.feed ? &no_trace_ : &std::cout;
  } else {
    trace_file_.open(options_.trace, std::ios::trunc);
    if (!trace_file_) throw ScriptError("cannot write the trace to " + options_.trace.string());
    trace_out_ = &trace_file_;
  }
  data_dir_ = options_.data_dir;
  if (data_dir_.empty()) {
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real folder name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "voltaryx-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw ScriptError("cannot make a temporary data folder");
    data_dir_ = pattern;
    temp_dir_ = true;
  } else {
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    // Taken before the store is opened, so that a folder another run holds is refused before its
    // preferences are touched.
    folder_lock_ = DataFolderLock::take(data_dir_);
    if (folder_lock_.state() == DataFolderLock::State::InUse)
      throw RunStop{3, DataFolderLock::in_use_message(data_dir_)};
  }
  clear_faults();
  // Trace and log sink are in place before open_store, so that anything logged while the store
  // opens reaches the trace. Standard error is switched off because the sink now carries the log.
  set_trace_log(this);
  log::set_stderr(false);
  log_sink_ = log::add_sink([this](log::Level level, std::string_view text) {
    add("log", level_name(level) + " " + quote(text));
  });
  open_store();
}

// Undoes set_up in dependency order: the hands refer to the engine, the engine's game may use the
// bound preferences, and the log sink captures this object.
void Run::tear_down() {
  hands_.reset();
  if (engine_) {
    take_faults();
    engine_->discard();
    engine_.reset();
  }
  close_store();
  log::remove_sink(log_sink_);
  log::set_stderr(true);
  set_trace_log(nullptr);
  trace_out_->flush();
  // A folder named in the options is the caller's and stays.
  if (temp_dir_) {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
  }
}

// The listener is attached before the store is bound, so the game's first write is already traced,
// as in `1.250 pref set int "coins" 5`.
void Run::open_store() {
  store_ = PrefsStore::open(data_dir_ / kPrefsFileName);
  store_->set_listener([this](const PrefChange& change) {
    switch (change.kind) {
      case PrefChange::Kind::WriteInt:
        add("pref", "set int " + quote(change.key) + " " + std::to_string(change.int_value));
        break;
      case PrefChange::Kind::WriteFloat:
        add("pref", "set float " + quote(change.key) + " " + format_number(change.float_value));
        break;
      case PrefChange::Kind::Delete:
        add("pref", "delete " + quote(change.key));
        break;
    }
  });
  Prefs::bind(store_.get());
}

// Prefs holds a plain pointer to the store, so it is unbound before the store goes.
void Run::close_store() {
  Prefs::bind(nullptr);
  store_.reset();
}

void Run::finish_faults() {
  take_faults();
  const auto& all = faults_;
  // Faults before the allowed index count. With five faults and `allow faults` given after the
  // third, end is 3 and the last two are not reported.
  std::size_t end = std::min(all.size(), faults_allowed_from_);
  if (end == 0) return;
  messages_ << options_.script.string() << ": " << end
            << " fault(s) in game code (add `allow faults` where they are expected):\n";
  for (std::size_t k = 0; k < end; ++k)
    messages_ << "  fault in " << all[k].where << ": " << all[k].what << '\n';
  // However many faults there are, they make one failure.
  ++failed_;
}

// Carries out commands in order, calling itself for the body of a `repeat`; a count of 0 skips the
// body. The first error leaves the whole list, nested ones included.
void Run::run_list(const std::vector<Command>& list) {
  for (const Command& c : list) {
    if (c.name == "repeat") {
      for (int k = 0; k < c.repeat_count; ++k) run_list(c.body);
      continue;
    }
    try {
      // Names are filled in just before a command runs, so a round of a `repeat` sees what the
      // round before it remembered.
      run_command(with_values(c));
      check_forced_error();
    } catch (const ExpectationFailed& e) {
      throw RunStop{1, where(script_.file, c.line) + e.what()};
    } catch (const ScriptError& e) {
      throw RunStop{2, where(script_.file, c.line) + e.what()};
    } catch (const std::exception& e) {
      // The engine's own exceptions count as errors of code 2. RunStop is no std::exception, so a
      // stop request raised in step_frames passes these handlers unchanged.
      throw RunStop{2, where(script_.file, c.line) + "the engine failed: " + e.what()};
    }
  }
}

// Alternates between asking for a line and running it until the feed has none left. A line without
// a command leaves `first` as it is, so `player` may follow blank lines.
void Run::run_feed(CommandFeed& feed) {
  bool player = false, started = false, first = true;
  for (;;) {
    std::optional<CommandFeed::Line> line = feed.next(state());
    if (!line) return;
    std::optional<Command> c;
    try {
      c = parse_line(line->text, line->number, script_.file);
      // The first command settles whether the player rules hold for the rest of the feed.
      if (c && first) player = c->name == "player";
      if (c && c->name == "player" && !first)
        throw ScriptError(where(script_.file, c->line) + "player is the first command or none");
      if (c && player) check_player_command(script_.file, *c, started);
    } catch (const ScriptError& e) {
      // The message is passed on as it stands, since the checks above were given the file and line
      // to put into it.
      throw RunStop{2, e.what()};
    }
    if (c) {
      first = false;
      // A list of one gives a fed line the same name expansion and error handling as a loaded
      // script.
      run_list({*c});
    }
    // Asked after each line, even one without a command, and with a fresh state that includes
    // faults the command caused.
    if (std::optional<std::string> why = feed.verdict(state()))
      throw RunStop{1, where(script_.file, line->number) + *why};
  }
}

Engine& Run::engine() {
  if (!engine_) throw ScriptError("the game is not running: `start` it first");
  return *engine_;
}

// The split decides what happens next: a Failed result can be forgiven by `try` and otherwise
// exits with 1, while an Error exits with 2.
void Run::check_hook(const HookResult& r, const std::string& what) {
  if (r.code == HookResult::Code::Failed) throw ExpectationFailed(r.message);
  if (r.code == HookResult::Code::Error) throw ScriptError(what + ": " + r.message);
}

// The answers are the script's, not a run's: they hold from where they are given, across restarts.
void Run::give_answer(std::function<HookResult()> give, const std::string& what) {
  // Stored first, then applied at once if a game is running. Without one it waits in answers_
  // until boot gives it to the new engine.
  answers_.push_back(give);
  if (engine_) check_hook(give(), what);
}

void Run::check_forced_error() {
  if (forced_error_.empty()) return;
  std::string e = std::move(forced_error_);
  // Moving from a string need not leave it empty, and a remaining text would be reported again
  // after the next command.
  forced_error_.clear();
  throw ScriptError(e + " (forced at line " + std::to_string(random_line_) + ")");
}

// Builds an engine and brings the game up in it. Forced random values and the script's answers go
// in before the boot hook, because the game may draw or ask while it starts. The hands come last,
// so hands() refuses until the boot has finished.
void Run::boot(const Command& c) {
  arity(c, 0, 1, "start [SCENE] / restart [SCENE]");
  BootRequest request;
  if (!c.args.empty()) request.scene = c.args[0].text;
  request.data_dir = data_dir_;
  // Looked up before the engine is made, so that a build without the hook fails with no engine
  // left half started.
  const auto& boot_hook = hook(hooks_.boot, "start");
  take_faults();  // those caught before this engine
  engine_ = std::make_unique<Engine>(Engine::Options{options_.seed});
  // The callback only notes the first error; check_forced_error throws it once control is back in
  // the runner.
  engine_->random().on_forced_error([this](const std::string& e) {
    if (forced_error_.empty()) forced_error_ = e;
  });
  for (int v : pending_random_) force_random(v);
  pending_random_.clear();
  for (const auto& give : answers_) check_hook(give(), c.name);
  check_hook(boot_hook(*engine_, request), c.name);
  check_forced_error();
  if (hooks_.booted) hooks_.booted(*engine_);
  // Gestures advance through step_frames, so forced errors and stop requests are noticed in the
  // middle of a drag as well.
  hands_ = std::make_unique<PlayerHands>(*engine_, [this] { step_frames(1); });
}

// The value goes to the engine and into forced_random_, because the engine tells only how many are
// left and kill needs the values themselves.
void Run::force_random(int value) {
  engine_->random().force_next(value);
  forced_random_.push_back(value);
}

void Run::kill() {
  // Values forced and not drawn yet still meet the game's next draws after the restart.
  std::size_t left = std::min(engine_->random().forced_left(), forced_random_.size());
  // With 4, 5 and 6 forced and one drawn, left is 2, and 5 and 6 are moved to pending_random_ for
  // the next boot.
  pending_random_.insert(pending_random_.begin(), forced_random_.end() - static_cast<long>(left),
                         forced_random_.end());
  forced_random_.clear();
  // Read while the engine still exists; afterwards now() would leave out the time this engine
  // played.
  time_base_ = now();
  hands_.reset();
  take_faults();
  engine_->discard();
  engine_.reset();
  close_store();
  // Opening the store again makes the next engine start from what is in the data folder, as a
  // fresh start of the game would.
  open_store();
}

// The one place where the runner advances the game. A count of 0 still fails when no game is
// running.
void Run::step_frames(int n) {
  Engine& e = engine();
  for (int k = 0; k < n; ++k) {
    // The hook replaces the engine's own frame call, so it has to run the frame itself.
    if (hooks_.run_frame)
      hooks_.run_frame(e, frame_seconds_);
    else
      e.frame(frame_seconds_);
    check_forced_error();
    // Looked at after each frame, so a stop request ends even a long wait within one frame.
    if (stop_requested())
      throw RunStop{stopped_exit_code(), std::string("stopped by ") + stop_signal_name()};
  }
}

PlayerHands& Run::hands() {
  // Called for its check alone.
  engine();
  if (!hands_) throw ScriptError("the game is not running: `start` it first");
  return *hands_;
}

// Resolves the tokens to exactly one scene object; none, several, or a plain value is a script
// error. The result refers into the running world, so commands look their target up anew instead
// of keeping it.
SceneObject& Run::target_object(const std::vector<Token>& tokens) {
  Path path = parse_whole_path(tokens);
  PathResolver r = resolver();
  std::vector<Node> nodes = r.resolve(path);
  if (nodes.size() != 1) throw ScriptError(path.text + ": a target is one object");
  SceneObject* o = r.object_of(nodes.front());
  if (!o) {
    Observed v = r.read(nodes.front());
    throw ScriptError(path.text + " leads to " + describe(v) + ", not a scene object");
  }
  return *o;
}

// Chooses the code for a command by name. `try` comes back here with the command it wraps, and a
// name not known here goes on to cmd_service, which rejects what it does not know either.
void Run::run_command(const Command& c) {
  const std::string& n = c.name;
  if (n == "start") {
    if (engine_) throw ScriptError("the game is already running: use `restart`");
    boot(c);
  } else if (n == "restart") {
    // Called for its check: `restart` without a running game is an error.
    engine();
    kill();
    boot(c);
  } else if (n == "frames") {
    arity(c, 1, 1, "frames N");
    int count = int_arg(c.args[0], "N");
    if (count < 0) throw ScriptError("frames takes a count of 0 or more");
    step_frames(count);
  } else if (n == "wait") {
    arity(c, 1, 1, "wait SECONDS");
    step_frames(frames_for(number_arg(c.args[0], "SECONDS"), frame_seconds_));
  } else if (n == "framerate") {
    arity(c, 1, 1, "framerate FRAMES_PER_SECOND");
    const int rate = int_arg(c.args[0], "FRAMES_PER_SECOND");
    // The upper bound keeps frame counts within int: 86400 s at 1000 per second is 86,400,000
    // frames. The rate set here lasts across restarts.
    if (rate < 1 || rate > 1000) throw ScriptError("a frame rate of 1 to 1000 per second");
    frame_seconds_ = 1.0 / rate;
  } else if (n == "until") {
    cmd_until(c);
  } else if (n == "press") {
    cmd_press(c);
  } else if (n == "tap") {
    cmd_tap(c);
  } else if (n == "walk") {
    cmd_walk(c);
  } else if (n == "steer") {
    cmd_steer(c);
  } else if (n == "key") {
    cmd_key(c);
  } else if (n == "try") {
    cmd_try(c);
  } else if (n == "remember") {
    cmd_remember(c);
  } else if (n == "finger") {
    cmd_finger(c);
  } else if (n == "player") {
    // checked before the run: nothing to do here
  } else if (n == "call") {
    cmd_call(c);
  } else if (n == "set") {
    cmd_set(c);
  } else if (n == "goto") {
    if (c.args.empty()) throw ScriptError("usage: goto TARGET");
    SceneObject& target = target_object(c.args);
    check_hook(hook(hooks_.goto_target, "goto")(engine(), target), "goto");
  } else if (n == "aim") {
    cmd_aim(c);
  } else if (n == "pref") {
    cmd_pref(c);
  } else if (n == "random") {
    if (c.args.empty()) throw ScriptError("usage: random N ...");
    random_line_ = c.line;
    for (const Token& t : c.args) {
      int v = int_arg(t, "a forced random value");
      if (engine_)
        force_random(v);
      else
        pending_random_.push_back(v);
    }
  } else if (n == "expect") {
    cmd_expect(c);
  } else if (n == "print") {
    cmd_print(c);
  } else if (n == "shot") {
    cmd_shot(c);
  } else if (n == "allow") {
    if (c.args.size() != 1 || c.args[0].text != "faults") throw ScriptError("usage: allow faults");
    // Faults caught so far are taken in first so that they stay ahead of the index and still
    // count. The minimum keeps the earliest permission: after one at 2, a later one at 5 changes
    // nothing.
    take_faults();
    faults_allowed_from_ = std::min(faults_allowed_from_, faults_.size());
  } else {
    cmd_service(c);
  }
}

// A picture of the screen as it is now, under a plain name, for a person to look at, and its
// layout beside it for a program to check (shot_layout.h).
void Run::cmd_shot(const Command& c) {
  if (c.args.empty()) throw ScriptError("usage: shot NAME [TARGET]");
  const std::string name = word_or_string(c.args[0], "NAME");
  // The name becomes part of two file names, so separators and dots are kept out.
  const bool plain = !name.empty() && name.size() <= 64 &&
                     name.find_first_not_of(
                         "abcdefghijklmnopqrstuvwxyz"
                         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") == std::string::npos;
  if (!plain) throw ScriptError("a shot's name is letters, digits, - and _, not " + quote(name));
  Engine& e = engine();
  const std::vector<Token> target_tokens(c.args.begin() + 1, c.args.end());
  const SceneObject* target = target_tokens.empty() ? nullptr : &target_object(target_tokens);
  // Traced, and the target resolved, before the folder is looked at, so a script behaves the same
  // whether or not pictures are wanted.
  add("shot", quote(name));
  if (options_.shots.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.shots, ec);
  const std::filesystem::path file = options_.shots / (name + ".png");
  if (!Screen::capture(file.string())) throw ScriptError("cannot write the shot " + file.string());
  const std::filesystem::path layout = options_.shots / (name + ".layout");
  if (!write_shot_layout(layout.string(), e.world(), target))
    throw ScriptError("cannot write the shot's layout " + layout.string());
  // Told only once both picture and layout are written. No frame runs between the two, so they
  // show the same moment.
  if (hooks_.shot_taken) hooks_.shot_taken(name);
}

// A player's attempt: when it does not get there, the script goes on; the messages say which
// attempts held, so that a run shows what a repeated try ended up doing.
void Run::cmd_try(const Command& c) {
  // Place and time are taken before the attempt, so both messages give the moment it began.
  const std::string at = where(script_.file, c.line);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", now());
  // Only a failed expectation is forgiven; a script error or a stop request still ends the run. A
  // forgiven failure does not add to the failed count.
  try {
    run_command(tried_command(c));
    messages_ << at << "try held at " << stamp << " s\n";
  } catch (const ExpectationFailed& e) {
    messages_ << at << "try fell short at " << stamp << " s: " << e.what() << '\n';
  }
}

Command Run::with_values(const Command& c) const {
  // The body's commands are expanded one by one as they run; doing it here would fix their values
  // for all rounds.
  if (c.name == "repeat") return c;
  Command out = c;
  // A name being remembered is not a use of it.
  const std::size_t keep = c.name == "remember" ? std::min<std::size_t>(2, c.args.size()) : 0;
  std::vector<Token> rest(c.args.begin() + static_cast<long>(keep), c.args.end());
  rest = named_.expand(rest);
  // For `remember` the name and the `=` stay as written and only the expression is expanded. The
  // minimum in keep lets a too short command through to its usage message.
  out.args.resize(keep);
  out.args.insert(out.args.end(), rest.begin(), rest.end());
  return out;
}

// Takes one value from a stored preference, a literal or a path, tried in that order, so a single
// token that reads as a literal is never looked up as a path.
void Run::cmd_remember(const Command& c) {
  const auto& a = c.args;
  if (a.size() < 3 || a[0].kind != TokenKind::Word || a[1].kind != TokenKind::Word ||
      a[1].text != "=")
    throw ScriptError("usage: remember NAME = PATH|VALUE|pref int|float KEY");
  const std::vector<Token> expr(a.begin() + 2, a.end());
  Observed value;
  if (expr[0].kind == TokenKind::Word && expr[0].text == "pref") {
    if (expr.size() != 3 || (expr[1].text != "int" && expr[1].text != "float"))
      throw ScriptError("usage: remember NAME = pref int|float KEY");
    const std::string key = word_or_string(expr[2], "KEY");
    // Without this check the read would yield a default for a key that is not there.
    if (!store_->has_key(key)) fail("a stored " + quote(key) + " to remember", "no such key");
    if (expr[1].text == "int")
      value.value = store_->get_int(key);
    else
      value.value = store_->get_float(key);
  } else if (std::optional<Observed> literal =
                 expr.size() == 1 ? literal_value(expr[0], Observed{}) : std::nullopt) {
    value = *literal;
  } else {
    const Path path = parse_whole_path(expr);
    PathResolver r = resolver();
    std::vector<Node> nodes = r.resolve(path);
    if (nodes.size() != 1) throw ScriptError(path.text + ": one value is remembered");
    value = r.read(nodes.front());
    // A value that is not there yet is a failed expectation, which `try` forgives, whereas a path
    // to several values is an error in the script.
    if (value.is_missing()) fail("a value of " + path.text + " to remember", describe(value));
  }
  named_.remember(a[0].text, value);
}

// Tries a pair of numbers, then a control, then a target, and falls back on the place last seen
// under the same text. A target must still resolve to an object, so the memory serves one that
// exists but is not shown.
glm::vec2 Run::place_of(const std::vector<Token>& at) {
  if (at.size() == 2 && at[0].kind == TokenKind::Number && at[1].kind == TokenKind::Number)
    return {number_arg(at[0], "X"), number_arg(at[1], "Y")};
  if (at.empty()) throw ScriptError("a place is X Y, a control or a target");
  Engine& e = engine();
  SceneObject* target = nullptr;
  std::string text;
  if (at.size() == 1 && at[0].kind == TokenKind::Word) {
    // A control first (Class.Operation); anything else is a target.
    std::optional<Control> control;
    // Failing to parse only means that the word is no control, so the error is dropped and the
    // word is tried as a target.
    try {
      control = parse_control(at, 0);
    } catch (const ScriptError&) {
    }
    if (control) {
      ControlPick pick = pick_button(e.world(), *control, [&](Button& b) {
        return placed_point(e.world(), nullptr, b.object()) ? "" : "not shown";
      });
      // A button that is merely not shown is no error here: target stays null and the last seen
      // place may answer.
      if (!pick.button && pick.script_error) throw ScriptError(pick.why_not);
      if (pick.button) target = &pick.button->object();
      text = control->text;
    }
  }
  // An empty text means that no control was recognised.
  if (text.empty()) {
    text = parse_whole_path(at).text;
    target = &target_object(at);
  }
  // Each successful look also refreshes the remembered place.
  if (target)
    if (std::optional<glm::vec2> p = placed_point(e.world(), Camera::main_camera(), *target))
      return last_seen_[text] = *p;
  if (auto it = last_seen_.find(text); it != last_seen_.end()) return it->second;
  fail(text + " on the screen", "it is not shown and was not seen before");
  // Never reached, since fail throws; it gives the function a return on this path.
  return {};
}

// A tap where the target is (or was) whatever is there now: the trace says what took it.
void Run::cmd_tap_at(const Command& c) {
  const std::vector<Token> at(c.args.begin() + 1, c.args.end());
  const glm::vec2 p = place_of(at);
  // Written before the tap, because the tap may change what is on top at that point.
  add("tap", "at " + point_text(p) + " " + receiver_at(engine().world(), Camera::main_camera(), p));
  hands().tap(p);
}

void Run::cmd_finger(const Command& c) {
  const char* usage = "finger N down|move|up X Y|CONTROL|TARGET";
  const auto& a = c.args;
  if (a.size() < 3) throw ScriptError(std::string("usage: ") + usage);
  const int finger = int_arg(a[0], "N");
  if (finger < 0 || finger > 9) throw ScriptError("a finger is 0 to 9, not " + a[0].text);
  const std::string phase = a[1].kind == TokenKind::Word ? a[1].text : "";
  if (phase != "down" && phase != "move" && phase != "up")
    throw ScriptError(std::string("usage: ") + usage);
  // Finger state lives in the hands, so a press of a held finger and a move or release of a free
  // one are refused below.
  PlayerHands& h = hands();
  const glm::vec2 p = place_of({a.begin() + 2, a.end()});
  const std::string name = "finger " + std::to_string(finger);
  if (phase == "down") {
    if (h.finger_held(finger)) throw ScriptError(name + " is already down");
    h.finger_press(finger, p);
  } else {
    if (!h.finger_held(finger)) throw ScriptError(name + " is not down");
    if (phase == "move")
      h.finger_to(finger, p);
    else
      h.finger_release(finger, p);
  }
  // One frame, so that the game meets this phase before the next command changes it.
  step_frames(1);
}

// Looks first and steps afterwards, so a condition that already holds costs no frame. With a limit
// of 1 s at 50 frames per second there are up to 51 looks and 50 steps; a limit of 0 looks once.
void Run::cmd_until(const Command& c) {
  std::vector<Token> tokens = c.args;
  const double limit = take_within(tokens);
  Condition cond = parse_condition(tokens);
  const int max_frames = frames_for(limit, frame_seconds_);
  std::string got;
  for (int k = 0;; ++k) {
    try {
      Verdict v = evaluate(cond, resolver());
      if (v.holds) return pass();
      got = v.got;
    } catch (const NotFound& e) {
      // An object that does not exist yet counts as not holding, so a script can wait for it to
      // appear.
      got = std::string("nothing (") + e.what() + ")";
    }
    if (k == max_frames) break;
    step_frames(1);
  }
  fail(cond.text + " within " + format_number(limit) + " s", got);
}

// A press that fails stops the run as a failed expectation, but one that works is not counted as
// passed; the same goes for `tap`.
void Run::cmd_press(const Command& c) {
  arity(c, 1, 1, "press Class.Operation[(ARG)]");
  Control control = parse_control(c.args, 0);
  expect_hook(press_control(hands(), engine(), control), "a pressable " + control.text,
              "press " + control.text);
}

void Run::cmd_tap(const Command& c) {
  if (c.args.empty()) throw ScriptError("usage: tap TARGET, tap X Y, tap at TARGET");
  if (c.args[0].kind == TokenKind::Word && c.args[0].text == "at") return cmd_tap_at(c);
  // Two numbers are tapped as a bare point, without asking what is there.
  if (c.args.size() == 2 && c.args[0].kind == TokenKind::Number &&
      c.args[1].kind == TokenKind::Number) {
    hands().tap({number_arg(c.args[0], "X"), number_arg(c.args[1], "Y")});
    return;
  }
  SceneObject& target = target_object(c.args);
  const std::string what = parse_whole_path(c.args).text;
  expect_hook(tap_target(hands(), engine(), target), "a tap on " + what, "tap " + what);
}

// The limit is taken off first, so that the path parser sees the target's tokens alone. Also hands
// back the frame limit and the text used in failure messages.
SceneObject& Run::target_within(const Command& c, int& max_frames, std::string& what) {
  std::vector<Token> tokens = c.args;
  const double limit = take_within(tokens);
  if (tokens.empty()) throw ScriptError("usage: " + c.name + " TARGET [within SECONDS]");
  max_frames = frames_for(limit, Engine::kHeadlessFrame);
  what = parse_whole_path(tokens).text + " within " + format_number(limit) + " s";
  return target_object(tokens);
}

// The game's hook supplies the controls and walk_to uses them to do the walking. Both steps fail
// under the same expectation, and success counts as one pass.
void Run::cmd_walk(const Command& c) {
  int frames = 0;
  std::string what;
  SceneObject& target = target_within(c, frames, what);
  const std::string wanted = "the look ray on " + what;
  WalkControls controls;
  expect_hook(hook(hooks_.walk_controls, "walk")(engine(), controls), wanted, "walk");
  expect_hook(walk_to(hands(), engine(), target, controls, frames), wanted, "walk");
  pass();
}

// Works as cmd_walk does, with the steering hook and steer_to.
void Run::cmd_steer(const Command& c) {
  int frames = 0;
  std::string what;
  SceneObject& target = target_within(c, frames, what);
  const std::string wanted = "the aim on " + what;
  SteerControls controls;
  expect_hook(hook(hooks_.steer_controls, "steer")(engine(), controls), wanted, "steer");
  expect_hook(steer_to(hands(), engine(), target, controls, frames), wanted, "steer");
  pass();
}

void Run::cmd_key(const Command& c) {
  const char* usage = "key NAME [tap|down|up]";
  arity(c, 1, 2, usage);
  const std::string name = word_or_string(c.args[0], "NAME");
  if (!is_key_name(name)) throw ScriptError(quote(name) + " is no key name: " + key_names_text());
  const std::string how = c.args.size() == 2 ? word_or_string(c.args[1], "tap|down|up") : "tap";
  PlayerHands& h = hands();
  // `down` leaves the key held over later commands until an `up`.
  if (how == "down" || how == "up") {
    h.key(name, how == "down");
    step_frames(1);
  } else if (how == "tap") {
    // A tap takes two frames, one with the key down and one with it up, so the game can see both
    // changes.
    h.key(name, true);
    step_frames(1);
    h.key(name, false);
    step_frames(1);
  } else {
    throw ScriptError(std::string("usage: ") + usage);
  }
}

// Turns the pointer commands into calls on the hands. Key presses and single fingers have methods
// of their own.
void Run::cmd_input(const Command& c) {
  const std::string& n = c.name;
  const auto& a = c.args;
  PlayerHands& h = hands();
  const glm::vec2 centre = Screen::size() * 0.5f;
  if (n == "drag" || n == "pinch") {
    const bool drag = n == "drag";
    const char* usage = drag ? "drag DX DY [FRAMES] [from X Y]" : "pinch FROM TO [FRAMES] [at X Y]";
    std::vector<Token> args = a;
    // The trailing point comes off first, so the two or three numbers left can be told apart by
    // their count. Without it the gesture is placed at the middle of the screen.
    const glm::vec2 at = take_point(args, drag ? "from" : "at", centre);
    if (args.size() < 2 || args.size() > 3) throw ScriptError(std::string("usage: ") + usage);
    float x = static_cast<float>(number_arg(args[0], drag ? "DX" : "FROM"));
    float y = static_cast<float>(number_arg(args[1], drag ? "DY" : "TO"));
    int frames = args.size() == 3 ? int_arg(args[2], "FRAMES") : 10;
    if (frames < 1) throw ScriptError("FRAMES is 1 or more");
    if (!drag && h.any_finger_held())
      throw ScriptError("pinch uses two fingers of its own: lift the fingers that are down first");
    if (drag)
      h.drag(at, {x, y}, frames);
    else
      h.pinch(at, x, y, frames);
  } else if (n == "scroll") {
    arity(c, 1, 1, "scroll NOTCHES");
    h.wheel(static_cast<float>(number_arg(a[0], "NOTCHES")));
    step_frames(1);
  } else {
    const char* usage = "pointer down|move|up X Y, pointer down|move|up TARGET [DX DY]";
    if (a.size() < 2) throw ScriptError(std::string("usage: ") + usage);
    const std::string phase = a[0].kind == TokenKind::Word ? a[0].text : "";
    // Reads two tokens from k on, so callers check the number of arguments first.
    auto numbers_at = [&](std::size_t k) {
      return a[k].kind == TokenKind::Number && a[k + 1].kind == TokenKind::Number;
    };
    glm::vec2 at;
    if (a.size() == 3 && numbers_at(1)) {
      at = {number_arg(a[1], "X"), number_arg(a[2], "Y")};
    } else {
      std::size_t end = a.size();
      glm::vec2 offset{0.0f};
      if (a.size() >= 4 && numbers_at(a.size() - 2)) {
        // `pointer down Door 5 -3` has four arguments: the last two become the offset, end drops
        // to 2 and the target is the single token `Door`.
        offset = {number_arg(a[end - 2], "DX"), number_arg(a[end - 1], "DY")};
        end -= 2;
      }
      at =
          screen_point(target_object({a.begin() + 1, a.begin() + static_cast<long>(end)})) + offset;
    }
    if (phase == "down")
      h.mouse_press(at);
    else if (phase == "move")
      h.mouse_to(at);
    else if (phase == "up") {
      // The pointer is moved first because the release itself takes no position.
      h.mouse_to(at);
      h.mouse_release();
    } else
      throw ScriptError(std::string("usage: ") + usage);
    step_frames(1);
  }
}

// Works in three passes: find the operation on each target, build its arguments, then run them. An
// error in the first two passes therefore leaves nothing called, and all arguments are read before
// an operation can change them.
void Run::cmd_call(const Command& c) {
  std::size_t pos = 0;
  Path path = parse_path(c.args, pos);
  PathResolver r = resolver();
  std::string op_name;
  std::vector<Node> nodes = r.resolve_parent(path, op_name);
  struct Target {
    Component* component;
    const OpDesc* op;
  };
  std::vector<Target> targets;
  for (const Node& raw : nodes) {
    Node node = r.lead_on(raw);
    if (node.kind == Node::Kind::Missing)
      throw ScriptError("cannot call " + path.text + ": " + node.value.missing);
    // A component named in the path is taken as it is. For a scene object, the components with
    // such an operation are collected, and there must be exactly one.
    std::vector<Component*> candidates;
    if (node.kind == Node::Kind::Component) {
      candidates.push_back(static_cast<Component*>(node.owner));
    } else if (node.kind == Node::Kind::Object) {
      for (const auto& comp : static_cast<SceneObject*>(node.owner)->components())
        if (comp->class_info().find_op(op_name)) candidates.push_back(comp.get());
      if (candidates.size() > 1) {
        std::string list;
        for (Component* k : candidates) list += "\n  " + node.text + "." + k->class_info().name;
        throw ScriptError(path.text + " is ambiguous: several components have " + op_name + ":" +
                          list);
      }
      if (candidates.empty())
        throw ScriptError(path.text + ": no component on " + node.text + " has operation " +
                          op_name);
    } else {
      throw ScriptError(path.text + ": " + node.text + " is no component");
    }
    Component* comp = candidates.front();
    const OpDesc* op = comp->class_info().find_op(op_name);
    // Can only happen for a component named in the path, since an object's candidates were chosen
    // by having the operation.
    if (!op) {
      std::string names;
      for (const auto& o : comp->class_info().ops) names += (names.empty() ? "" : ", ") + o.name;
      throw ScriptError(path.text + ": " + comp->class_info().name + " has no operation " +
                        op_name + " (operations: " + (names.empty() ? "none" : names) + ")");
    }
    targets.push_back({comp, op});
  }
  std::vector<std::vector<Value>> args(targets.size());
  for (std::size_t t = 0; t < targets.size(); ++t) {
    const OpDesc& op = *targets[t].op;
    // Each target reads the argument tokens from the start again, because its operation may want
    // other types.
    std::size_t at = pos;
    for (std::size_t k = 0; at < c.args.size(); ++k) {
      if (k >= op.params.size())
        throw ScriptError(op.name + " takes " + std::to_string(op.params.size()) +
                          " argument(s), given more");
      const TypeDesc& param = *op.params[k];
      Observed like;
      // Lets a bare name be read as one of the parameter's enumerators.
      if (param.kind == TypeKind::Enum) like.enum_type = &param;
      std::optional<Observed> v = literal_value(c.args[at], like);
      if (v) {
        ++at;
      } else {
        // What is no literal is read as a path, and parse_path moves `at` past its tokens.
        Path arg_path = parse_path(c.args, at);
        std::vector<Node> arg_nodes = r.resolve(arg_path);
        if (arg_nodes.size() != 1) throw ScriptError(arg_path.text + ": an argument is one value");
        v = r.read(arg_nodes.front());
      }
      args[t].push_back(argument_value(param, *v));
    }
    if (args[t].size() != op.params.size())
      throw ScriptError(op.name + " takes " + std::to_string(op.params.size()) +
                        " argument(s), given " + std::to_string(args[t].size()));
  }
  for (std::size_t t = 0; t < targets.size(); ++t) {
    Component& comp = *targets[t].component;
    const OpDesc& op = *targets[t].op;
    run_operation(comp, op, args[t]);
  }
}

// Writes the value to each node the path leads to, one after another, so an error at a later node
// leaves the earlier ones written.
void Run::cmd_set(const Command& c) {
  std::size_t pos = 0;
  Path path = parse_path(c.args, pos);
  std::vector<Token> value(c.args.begin() + static_cast<long>(pos), c.args.end());
  if (value.empty()) throw ScriptError("usage: set PATH VALUE");
  PathResolver r = resolver();
  for (const Node& node : r.resolve(path)) {
    // The present value tells operand_value what kind is wanted; it stays empty when the node
    // cannot be read.
    Observed like;
    try {
      like = r.read(node);
    } catch (const ScriptError&) {
      // a list or record as a whole: write reports it
    }
    r.write(node, operand_value(value, like, r), hooks_.find_content);
  }
  // The physics follows moves, not field edits: a collider's shape set by hand is told so here.
  for (Collider* collider : engine().world().find_components<Collider>(true))
    collider->shape_changed();
}

// `down` and `away` are special only with a fitting number of arguments: in `aim down at (0.5,
// 0.5)` there are three, so `down` is looked up as a target.
void Run::cmd_aim(const Command& c) {
  if (c.args.empty())
    throw ScriptError("usage: aim TARGET [at (U, V)] | aim away [DISTANCE] | aim down");
  AimRequest request;
  const Token& first = c.args[0];
  if (first.kind == TokenKind::Word && first.text == "down" && c.args.size() == 1) {
    request.kind = AimRequest::Kind::Down;
  } else if (first.kind == TokenKind::Word && first.text == "away" && c.args.size() <= 2) {
    request.kind = AimRequest::Kind::Away;
    if (c.args.size() == 2)
      request.distance = static_cast<float>(number_arg(c.args[1], "DISTANCE"));
  } else {
    std::vector<Token> tokens = c.args;
    if (tokens.size() >= 3 && tokens[tokens.size() - 2].kind == TokenKind::Word &&
        tokens[tokens.size() - 2].text == "at") {
      const Token& uv = tokens.back();
      // Checked before the target is resolved; both bounds are included, so the edges can be aimed
      // at.
      if (uv.kind != TokenKind::Tuple || uv.numbers.size() != 2 || uv.numbers[0] < 0 ||
          uv.numbers[0] > 1 || uv.numbers[1] < 0 || uv.numbers[1] > 1)
        throw ScriptError("aim TARGET at (U, V): U and V from 0 to 1 across the target as seen");
      request.at = glm::vec2(uv.numbers[0], uv.numbers[1]);
      tokens.resize(tokens.size() - 2);
    }
    request.target = &target_object(tokens);
  }
  check_hook(hook(hooks_.aim, "aim")(engine(), request), "aim");
}

// Works on the store directly, so preferences can be prepared before `start`.
void Run::cmd_pref(const Command& c) {
  if (c.args.size() == 4 && c.args[0].text == "set" &&
      (c.args[1].text == "int" || c.args[1].text == "float")) {
    std::string key = word_or_string(c.args[2], "KEY");
    if (c.args[1].text == "int")
      store_->set_int(key, int_arg(c.args[3], "VALUE"));
    else
      store_->set_float(key, static_cast<float>(number_arg(c.args[3], "VALUE")));
  } else if (c.args.size() == 2 && c.args[0].text == "delete") {
    store_->delete_key(word_or_string(c.args[1], "KEY"));
  } else {
    throw ScriptError("usage: pref set int|float KEY VALUE, pref delete KEY");
  }
}

// Sorts out the special forms by their first word and treats the rest as a condition, judged once
// on the present state without running a frame, unlike `until`.
void Run::cmd_expect(const Command& c) {
  if (c.args.empty()) throw ScriptError("usage: expect CONDITION");
  const Token& first = c.args[0];
  bool word = first.kind == TokenKind::Word;
  if (word && first.text == "pref") return cmd_expect_pref(c);
  if (word && (first.text == "trace" || first.text == "no-trace"))
    return cmd_expect_trace(c, first.text == "trace");
  if (word && first.text == "pressable") {
    Control control = parse_control(c.args, 1);
    if (c.args.size() != 3 || (c.args[2].text != "true" && c.args[2].text != "false"))
      throw ScriptError("usage: expect pressable CONTROL true|false");
    bool wanted = c.args[2].text == "true";
    std::string why;
    std::optional<bool> now = control_pressable(engine(), control, why);
    // No answer at all is kept apart from "not pressable", so `expect pressable X false` does not
    // pass for a control that names no button.
    if (!now) throw ScriptError("expect pressable " + control.text + ": " + why);
    if (*now != wanted)
      fail("pressable " + control.text + " " + c.args[2].text,
           std::string(*now ? "true" : "false") + (why.empty() ? "" : " (" + why + ")"));
    return pass();
  }
  Condition cond = parse_condition(c.args);
  Verdict v = evaluate(cond, resolver());
  if (!v.holds) fail(cond.text, v.got);
  pass();
}

void Run::cmd_expect_pref(const Command& c) {
  const auto& a = c.args;
  if (a.size() == 3 && (a[1].text == "has" || a[1].text == "missing")) {
    std::string key = word_or_string(a[2], "KEY");
    bool has = store_->has_key(key);
    bool wanted = a[1].text == "has";
    if (has != wanted)
      fail("pref " + a[1].text + " " + quote(key), has ? "the key is stored" : "no such key");
    return pass();
  }
  if (a.size() != 5 || (a[1].text != "int" && a[1].text != "float") ||
      a[3].kind != TokenKind::Word || !compare_op(a[3].text))
    throw ScriptError("usage: expect pref int|float KEY OP VALUE, expect pref has|missing KEY");
  std::string key = word_or_string(a[2], "KEY");
  bool is_int = a[1].text == "int";
  std::string what =
      "pref " + a[1].text + " " + quote(key) + " " + a[3].text + " " + token_text(a[4]);
  Observed actual;
  // Reading with two different defaults shows whether the key holds this kind: a stored int 7
  // gives 7 both times, while a key of the other kind gives 1 and 2, which differ.
  bool stored = is_int ? store_->get_int(key, 1) == store_->get_int(key, 2)
                       : store_->get_float(key, 1.0f) == store_->get_float(key, 2.0f);
  // A missing key would differ in the same way, so it is reported first under its own reason.
  if (!store_->has_key(key)) fail(what, "no such key");
  if (!stored) fail(what, std::string("a key of the other kind (not ") + a[1].text + ")");
  if (is_int)
    actual.value = store_->get_int(key);
  else
    actual.value = store_->get_float(key);
  // Read in the light of the stored value; an int or a float is accepted for either kind.
  std::optional<Observed> expected = literal_value(a[4], actual);
  if (!expected || !(std::holds_alternative<int>(expected->value) ||
                     std::holds_alternative<float>(expected->value)))
    throw ScriptError("a preference compares with a number");
  if (!compare(actual, *compare_op(a[3].text), *expected)) fail(what, describe(actual));
  pass();
}

void Run::cmd_expect_trace(const Command& c, bool wanted) {
  bool texts = c.args.size() >= 2;
  for (std::size_t k = 1; k < c.args.size(); ++k)
    texts = texts && c.args[k].kind == TokenKind::String;
  if (!texts)
    throw ScriptError("usage: expect trace \"TEXT\" [\"TEXT\" ...], expect no-trace \"TEXT\" ...");
  // Several texts are facts about one line: a line that contains them all.
  std::string text;
  for (std::size_t k = 1; k < c.args.size(); ++k)
    text += (k > 1 ? " and " : "") + quote(c.args[k].text);
  auto holds_all = [&](const std::string& line) {
    for (std::size_t k = 1; k < c.args.size(); ++k)
      if (line.find(c.args[k].text) == std::string::npos) return false;
    return true;
  };
  // The number of lines stands for "not found", and it also ends the loop at the first match.
  std::size_t found = trace_lines_.size();
  for (std::size_t k = trace_cursor_; k < trace_lines_.size() && found == trace_lines_.size(); ++k)
    if (holds_all(trace_lines_[k])) found = k;
  const std::size_t seen = trace_lines_.size() - trace_cursor_;
  const bool there = found < trace_lines_.size();
  if (wanted && !there)
    fail("a trace line containing " + text,
         "none among the " + std::to_string(seen) + " line(s) since the last line matched");
  if (!wanted && there) fail("no trace line containing " + text, quote(trace_lines_[found]));
  // The next look starts just after the line matched, so that lines of one frame can each be
  // checked; a look for a line that must not be there leaves the span as it was.
  if (wanted) trace_cursor_ = found + 1;
  pass();
}

// Writes one message for each node the path leads to; nothing goes to the trace, and nothing is
// counted as passed.
void Run::cmd_print(const Command& c) {
  if (c.args.empty()) throw ScriptError("usage: print PATH");
  Path path = parse_whole_path(c.args);
  PathResolver r = resolver();
  for (const Node& node : r.resolve(path))
    messages_ << where(script_.file, c.line) << node.text << " = " << describe(r.read(node))
              << '\n';
}

// The last stop for command names: pointer input goes on to cmd_input and the service settings are
// handled here. Settings given through give_answer come back after a restart, while `app
// background` acts once on the running game.
void Run::cmd_service(const Command& c) {
  const std::string& n = c.name;
  const auto& a = c.args;
  // Gives the position of the argument in the list of words: for `app opener fails`, the second
  // argument among starts and fails gives 1. A missing or unknown word throws the usage.
  auto choice = [&](std::size_t at, std::initializer_list<const char*> words,
                    const char* usage) -> int {
    int k = 0;
    if (at < a.size() && a[at].kind == TokenKind::Word)
      for (const char* w : words) {
        if (a[at].text == w) return k;
        ++k;
      }
    throw ScriptError(std::string("usage: ") + usage);
  };
  if (n == "drag" || n == "pinch" || n == "scroll" || n == "pointer") {
    cmd_input(c);
  } else if (n == "app") {
    const char* usage = "app background|foreground, app opener starts|fails";
    arity(c, 1, 2, usage);
    if (choice(0, {"background", "foreground", "opener"}, usage) == 2) {
      arity(c, 2, 2, usage);
      const bool fails = choice(1, {"starts", "fails"}, usage) == 1;
      give_answer(
          [fails] {
            Application::set_opener_fails(fails);
            return HookResult::ok();
          },
          n);
      return;
    }
    arity(c, 1, 1, usage);
    // Asked again with two words, now that `opener` has been dealt with; the position 0 means
    // background.
    bool background = choice(0, {"background", "foreground"}, usage) == 0;
    check_hook(hook(hooks_.app_state, "app")(engine(), background), n);
  } else if (n == "ads") {
    const char* usage =
        "ads rewarded-video|rewarded-interstitial available|unavailable, ads reward "
        "earned|not-earned";
    arity(c, 2, 2, usage);
    // The position is cast straight to the enumeration, so the words must stay in the order of its
    // enumerators.
    auto setting = static_cast<AdSetting>(
        choice(0, {"rewarded-video", "rewarded-interstitial", "reward"}, usage));
    bool yes = setting == AdSetting::Reward ? choice(1, {"earned", "not-earned"}, usage) == 0
                                            : choice(1, {"available", "unavailable"}, usage) == 0;
    // The closure holds its own copies, because it is called again at each later boot. The hook is
    // looked up now, so its absence is reported at this line even before a game runs.
    give_answer(
        [config = hook(hooks_.ads_config, "ads"), setting, yes] { return config(setting, yes); },
        n);
  } else if (n == "share") {
    const std::string usage = "share result " + enum_choices<ShareResult>();
    arity(c, 2, 2, usage.c_str());
    // Called only to check the word; its position is not needed.
    choice(0, {"result"}, usage.c_str());
    std::optional<ShareResult> result;
    if (a.size() > 1 && a[1].kind == TokenKind::Word)
      result = enum_from_name<ShareResult>(a[1].text);
    if (!result) throw ScriptError("usage: " + usage);
    give_answer([config = hook(hooks_.share_config, "share"), r = *result] { return config(r); },
                n);
  } else {
    throw ScriptError("unknown command " + n);
  }
}

}  // namespace

// Core properties are registered before the script is read. The result is the exit code, and the
// references passed in are used only during the call.
int run_script(const RunnerOptions& options, const RunnerHooks& hooks, std::ostream& messages) {
  register_core_properties();
  Run run(options, hooks, messages);
  return run.execute();
}

}  // namespace vx::driver
