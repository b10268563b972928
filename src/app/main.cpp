/*
 * Parses the command line into one Options value, refuses what does not fit together, and hands
 * the run to one mode: kill test, script, random player, recorded session, plain headless or
 * desktop window. The order of the tests in run_game decides which mode wins when options overlap.
 * Script and random-player runs go to the driver with a set of hooks, which the window variants
 * change so that frames are drawn; the plain modes create and boot a Session themselves. The
 * mode's result becomes the exit code unless a stop signal arrived.
 */
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/kill_test.h"
#include "app/option_checks.h"
#include "app/runner_wiring.h"
#include "app/session.h"
#include "app/web_controls.h"
#include "driver/monkey.h"
#include "driver/runner.h"
#include "driver/session_recorder.h"
#include "platform/content/content_error.h"
#include "platform/core/log.h"
#include "platform/core/stop_request.h"
#include "platform/render/screen.h"
#include "platform/services/files.h"
#ifdef VX_DESKTOP
#include "desktop/desktop.h"
#endif

namespace {

// Another copy of the game has the data folder.
constexpr int kInUse = 3;
// Bad options, broken content, a run that cannot start.
constexpr int kRefused = 2;
// Eleven days of play: past any soak, short of a run that never ends.
constexpr double kMonkeyMaxSeconds = 1e6;

// Prints the reason and gives the exit code, so a caller can refuse in one return statement.
int refused(const std::string& why) {
  std::fprintf(stderr, "voltaryx: %s\n", why.c_str());
  return kRefused;
}

CLI::Validator whole_number(std::uint64_t max) {
  // CLI11 takes an empty string as accepted and any other as the reason for refusal. max is
  // captured by value because the validator outlives this call.
  return CLI::Validator(
      [max](std::string& text) { return vx::app::whole_number_problem(text, max); }, "N");
}

// Defaults double as "not given": -1 for frames and monkey lies outside what their checks accept,
// and an empty string means the option was left out. That is why the modes are chosen with tests
// such as monkey > 0.
struct Options {
  bool headless = false;
  int frames = -1;
  std::string data_dir;
  std::string content;
  std::string script;
  std::string trace;
  std::uint64_t seed = 0;
  std::string screenshot;
  std::string frame_times;
  std::string kill_test;
  double monkey = -1;
  std::string script_out;
  std::string monkey_scene;
  bool window = false;
  bool shots_only = false;
  std::string shots;
  std::string quality = "auto";
  std::string record;
};

int run_script(const Options& o) {
  // The last field is the recorder, null here because the input comes from the script file.
  return vx::driver::run_script(
      {o.script, o.data_dir, o.seed, o.trace, o.shots, o.screenshot, nullptr},
      vx::app::make_runner_hooks(), std::cerr);
}

int run_monkey(const Options& o) {
  return vx::driver::run_monkey(
      {o.monkey, o.seed, o.script_out, o.trace, o.data_dir, o.monkey_scene, o.screenshot},
      vx::app::make_runner_hooks(), std::cerr);
}

#ifdef VX_DESKTOP
vx::desktop::QualityChoice quality_choice(const std::string& name) {
  using vx::desktop::QualityChoice;
  // Any other name means Auto; the option's own check lets only auto, full and fast through.
  return name == "full"   ? QualityChoice::Full
         : name == "fast" ? QualityChoice::Fast
                          : QualityChoice::Auto;
}

// The script's run shown in a window: the same frames, drawn, and its shots are the window's
// picture. The script's hands stay its only input.
// A silent window for a run the runner drives, its frames run by the runner's hooks; null (and
// one line naming the cause, with `hint`) when no window can be had.
std::unique_ptr<vx::desktop::Desktop> open_scripted_window(const Options& o,
                                                           vx::driver::RunnerHooks& hooks,
                                                           const char* hint) {
  std::string why;
  vx::desktop::Desktop::Options window;
  window.sound = false;
  window.quality = quality_choice(o.quality);
  auto desktop = vx::desktop::Desktop::open(window, &why);
  if (!desktop) {
    std::fprintf(stderr, "voltaryx: %s; %s\n", why.c_str(), hint);
    return nullptr;
  }
  vx::desktop::Desktop& d = *desktop;
  // This replaces the caller's hooks as a whole, so a caller adds its own, such as shot_taken,
  // after this call.
  hooks = vx::app::make_runner_hooks();
  // Both hooks refer to the Desktop that is returned. The caller must keep the pointer as long as
  // the runner can call them; handing the unique_ptr over does not move the object itself.
  hooks.booted = [&d](vx::Engine& engine) { d.show(engine); };
  hooks.run_frame = [&d](vx::Engine& engine, double seconds) { d.scripted_frame(engine, seconds); };
  return desktop;
}

int run_script_in_window(const Options& o) {
  vx::driver::RunnerHooks hooks;
  auto desktop = open_scripted_window(o, hooks, "drop --window to run the script headless");
  if (!desktop) return 1;
  vx::desktop::Desktop& d = *desktop;
  d.set_draws_frames(!o.shots_only);
  // Recording has to be switched on before the run. Each shot marks its frame by name, through a
  // hook that also refers to the Desktop.
  if (!o.frame_times.empty()) {
    d.record_frame_times();
    hooks.shot_taken = [&d](const std::string& name) { d.mark_frame(name); };
  }
  const int code = vx::driver::run_script(
      {o.script, o.data_dir, o.seed, o.trace, o.shots, o.screenshot, nullptr}, hooks, std::cerr);
  // The times are written even after a failed script, because code is tested last. A write failure
  // turns into 2 only if the script returned 0, so the script's own failure code is never hidden.
  if (!o.frame_times.empty() && !d.write_frame_times(o.frame_times) && code == 0) return 2;
  return code;
}

// The player's session in the window, played on their own data folder, run as the script that
// its input makes and written to o.record as it goes (docs/scenarios.md, "Recording a session").
int run_recorded_session(const Options& o) {
  vx::driver::RunnerHooks hooks;
  auto desktop = open_scripted_window(o, hooks, "--record plays in a window");
  if (!desktop) return 1;
  vx::desktop::Desktop& d = *desktop;
  // This sets the mode apart from run_script_in_window, where the window's input is not turned on.
  d.set_takes_input(true);
  std::string why;
  // The recorder reaches the window through two callbacks, one taking the input and one telling
  // whether it was closed. They refer to d, so the Desktop must outlive the recorder; it does,
  // being declared first.
  vx::driver::SessionRecorder recorder(
      o.record, {[&d] { return d.take_input(); }, [&d] { return d.closed(); }}, o.seed);
  // Opened before the game starts, so a recording that cannot be written is refused before
  // anything is played.
  if (!recorder.open(why)) {
    std::fprintf(stderr, "voltaryx: %s\n", why.c_str());
    return 2;
  }
  // An empty --data-dir is resolved to the player's own folder here, where the other script runs
  // pass it on empty.
  const std::filesystem::path data =
      o.data_dir.empty() ? vx::Files::data_folder() : std::filesystem::path(o.data_dir);
  // The script path is empty: the recorder in the last field stands in for it.
  const int code = vx::driver::run_script(
      {{}, data, o.seed, o.trace, o.shots, o.screenshot, &recorder}, hooks, std::cerr);
  std::fprintf(stderr, "voltaryx: the session is recorded in %s\n", o.record.c_str());
  return code;
}
#endif

// The game does not start on broken content; every problem is listed.
bool content_broken(const vx::app::Session& session) {
  if (session.content_errors().empty()) return false;
  std::fprintf(stderr, "%s", vx::to_text(session.content_errors()).c_str());
  return true;
}

// The checks go in order: a folder in use gives 3, then broken content or a failed boot gives 2.
// No frame runs until all have passed.
int run_headless(const Options& o) {
  vx::app::Session session({o.data_dir, o.seed, true});
  if (session.in_use()) return kInUse;
  if (content_broken(session)) return 2;
  if (!session.boot()) return 2;
  // A negative count means --frames was not given, and without it there is no number to hand to
  // run_frames.
  if (o.frames < 0) {
    vx::log::error("a headless run needs --frames N (or --script FILE)");
    return 2;
  }
  session.engine().run_frames(o.frames);
  // Taken after the last frame, so the picture shows the state the run ended in.
  if (!o.screenshot.empty() && !vx::Screen::capture(o.screenshot)) return 2;
  return 0;
}

#ifdef VX_DESKTOP
int run_desktop(const Options& o) {
  std::string why;
  // Opened before the session so that a missing display is told before anything is written.
  vx::desktop::Desktop::Options window;
  window.quality = quality_choice(o.quality);
  auto desktop = vx::desktop::Desktop::open(window, &why);
  if (!desktop) {
    std::fprintf(stderr, "voltaryx: %s; run with --headless to play without a window\n",
                 why.c_str());
    return 1;
  }
  // Declared after desktop, so on return the session is destroyed first, while the window attached
  // to its engine still exists.
  auto session =
      std::make_unique<vx::app::Session>(vx::app::SessionOptions{o.data_dir, o.seed, false});
  // The window is already open here, so the notice can be shown in it.
  if (session->in_use()) {
    desktop->show_notice(vx::DataFolderLock::kInUseNotice);
    return kInUse;
  }
  if (content_broken(*session)) return 2;
  // The window and the controls are connected before boot(), so they are in place while the game
  // starts.
  desktop->attach(session->engine());
  vx::app::expose_controls(&session->engine(), desktop.get());
  if (!session->boot()) return 2;
  const int code = desktop->run({o.frames, o.screenshot, o.frame_times});
#ifdef __EMSCRIPTEN__
  // In a browser run() hands the frames to the page and returns at once: the game lives on for
  // as long as the page does.
  static_cast<void>(session.release());
  // Both must be released: the window is attached to the session's engine, and destroying either
  // one here would leave later frames using a dead object.
  static_cast<void>(desktop.release());
  return code;
#else
  // Withdraws the engine pointer given out above before the session that owns the engine is
  // destroyed.
  vx::app::expose_controls(nullptr);
  return code;
#endif
}
#endif

}  // namespace

namespace {

int run_game(int argc, char** argv) {
  CLI::App cli{"Voltaryx: run an electronics repair workshop."};
  Options o;
  cli.add_flag("--headless", o.headless, "Run without window or sound, 60 frames per second");
  cli.add_option("--frames", o.frames, "Quit after this many frames")
      ->check(whole_number(std::numeric_limits<int>::max()));
  cli.add_option("--data-dir", o.data_dir,
                 "Folder for progress, log and cache (default: $XDG_DATA_HOME/voltaryx)");
  cli.add_option("--content", o.content,
                 "Content folder to run on (default: the project's content/)");
  cli.add_option("--seed", o.seed, "Seed of the random generator (default 0)")
      ->check(whole_number(std::numeric_limits<std::uint64_t>::max()));
  cli.add_option("--script", o.script, "Play a scenario script headless (see docs/scenarios.md)")
      ->check(CLI::ExistingFile);
  cli.add_option("--trace", o.trace,
                 "With --script: write the trace to this file, not stdout (--monkey: to none)");
  cli.add_option("--monkey", o.monkey,
                 "Play headless as a random player for SECONDS of game time (docs/stress.md)")
      ->check(CLI::Validator(
          [](std::string& text) { return vx::app::seconds_problem(text, kMonkeyMaxSeconds); },
          "SECONDS"));
  cli.add_option("--script-out", o.script_out,
                 "With --monkey: write what it did here (default: monkey-SEED.vs)");
  cli.add_option("--monkey-scene", o.monkey_scene,
                 "With --monkey: start and restart in this scene (a name or build index)");
  cli.add_option("--screenshot", o.screenshot,
                 "Write the last frame as PNG before quitting (--script, --monkey: when it ends)");
  cli.add_option("--shots", o.shots, "With --script: the folder for the pictures of `shot NAME`");
#ifdef VX_DESKTOP
  cli.add_flag("--window", o.window,
               "With --script: show the run in a window; shots are the window's picture");
  cli.add_flag("--shots-only", o.shots_only,
               "With --window: draw only the pictures of `shot`, not every frame (fast)");
  cli.add_option("--quality", o.quality,
                 "Smoothing of the picture: full (multisampling, anisotropic and trilinear "
                 "filtering, soft shadow edges), fast (none of them), auto (fast on a software "
                 "renderer; the default)")
      ->check(CLI::IsMember({"auto", "full", "fast"}));
#endif
  cli.add_option("--record", o.record,
                 "Play in the window (or with --monkey) and write the session as a player "
                 "script that replays it headless (docs/scenarios.md)");
  cli.add_option("--frame-times", o.frame_times,
                 "Write each frame's time in ms, then the median and 95th percentile");
  // scripts/kill-test's two halves (docs/stress.md); not for players, so not in --help.
  cli.add_option("--kill-test", o.kill_test)->group("");
  // In CLI11 the two help requests derive from ParseError, so they must be caught first; otherwise
  // asking for help would be reported as a bad option and return 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    return refused(e.what());
  }
  if (!o.kill_test.empty() && o.kill_test != "write" && o.kill_test != "check")
    return refused("--kill-test: '" + o.kill_test + "' is neither write nor check");
  // count() tells an empty name that was given from an option left out, since data_dir is empty in
  // both cases.
  if (cli.count("--data-dir") > 0 && o.data_dir.empty())
    return refused("--data-dir: an empty folder name (leave the option out for the default)");
  // Tried before the run, since the times are written at its end and a bad path would otherwise
  // cost the whole run.
  if (!o.frame_times.empty())
    if (std::string why = vx::app::unwritable_file_problem(o.frame_times); !why.empty())
      return refused("--frame-times: " + why);

  // Must come before any mode is started, because sessions load and check their content from this
  // root.
  if (!o.content.empty()) vx::set_content_root(o.content);
  // Comes ahead of the other modes, so --script or --monkey given along with it has no effect.
  if (!o.kill_test.empty()) {
    if (o.data_dir.empty()) {
      std::fprintf(stderr, "--kill-test needs --data-dir DIR\n");
      return 2;
    }
    return o.kill_test == "write" ? vx::app::run_kill_test_writer(o.data_dir, o.seed)
                                  : vx::app::run_kill_test_check(o.data_dir);
  }
  if (!o.record.empty() && !o.script.empty()) {
    std::fprintf(stderr, "--record: a session is recorded from the player's input, not a script\n");
    return 2;
  }
  // A random player's session is recorded through its own script output, so --record takes the
  // place of any --script-out.
  if (!o.record.empty() && o.monkey > 0) o.script_out = o.record;
#ifdef VX_DESKTOP
  if (!o.script.empty() && o.window) return run_script_in_window(o);
  if (!o.record.empty() && o.monkey <= 0 && !o.headless) return run_recorded_session(o);
#endif
  // Reached with --headless or in a build without the desktop: there is then no player input to
  // record.
  if (!o.record.empty() && o.monkey <= 0) {
    std::fprintf(stderr, "--record needs the window or --monkey SECONDS\n");
    return 2;
  }
  // A script wins over --monkey when both are given. Without --window it runs headless even in a
  // desktop build.
  if (!o.script.empty()) return run_script(o);
  if (o.monkey > 0) return run_monkey(o);
#ifdef VX_DESKTOP
  if (!o.headless) return run_desktop(o);
#else
  if (!o.headless) vx::log::info("built without the desktop backend: running headless");
#endif
  return run_headless(o);
}
}  // namespace

int main(int argc, char** argv) {
  // Installed first, so that a signal during option parsing or loading is caught too.
  vx::catch_stop_signals();
  const int code = run_game(argc, argv);
  // After a stop request its own exit code replaces the mode's, even if the mode ended with 0.
  return vx::stop_requested() ? vx::stopped_exit_code() : code;
}
