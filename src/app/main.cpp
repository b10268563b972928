#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/kill_test.h"
#include "app/runner_wiring.h"
#include "app/session.h"
#include "app/web_controls.h"
#include "driver/monkey.h"
#include "driver/runner.h"
#include "platform/content/content_error.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#ifdef VX_DESKTOP
#include "desktop/desktop.h"
#endif

namespace {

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
};

int run_script(const Options& o) {
  vx::driver::set_runner_hooks(vx::app::make_runner_hooks());
  return vx::driver::run_script(
      {o.script, o.data_dir, o.seed, o.trace, o.shots, o.screenshot, nullptr});
}

int run_monkey(const Options& o) {
  return vx::driver::run_monkey(
      {o.monkey, o.seed, o.script_out, o.trace, o.data_dir, o.monkey_scene, o.screenshot},
      vx::app::make_runner_hooks(), std::cerr);
}

#ifdef VX_DESKTOP
vx::desktop::QualityChoice quality_choice(const std::string& name) {
  using vx::desktop::QualityChoice;
  return name == "full"   ? QualityChoice::Full
         : name == "fast" ? QualityChoice::Fast
                          : QualityChoice::Auto;
}

// The script's run shown in a window: the same frames, drawn, and its shots are the window's
// picture. The script's hands stay its only input.
int run_script_in_window(const Options& o) {
  std::string why;
  vx::desktop::Desktop::Options window;
  window.sound = false;
  window.quality = quality_choice(o.quality);
  auto desktop = vx::desktop::Desktop::open(window, &why);
  if (!desktop) {
    std::fprintf(stderr, "voltaryx: %s; drop --window to run the script headless\n", why.c_str());
    return 1;
  }
  vx::driver::RunnerHooks hooks = vx::app::make_runner_hooks();
  vx::desktop::Desktop& d = *desktop;
  d.set_draws_frames(!o.shots_only);
  hooks.booted = [&d](vx::Engine& engine) { d.show(engine); };
  hooks.run_frame = [&d](vx::Engine& engine, double seconds) { d.scripted_frame(engine, seconds); };
  if (!o.frame_times.empty()) {
    d.record_frame_times();
    hooks.shot_taken = [&d](const std::string& name) { d.mark_frame(name); };
  }
  vx::driver::set_runner_hooks(hooks);
  const int code = vx::driver::run_script(
      {o.script, o.data_dir, o.seed, o.trace, o.shots, o.screenshot, nullptr});
  if (!o.frame_times.empty() && !d.write_frame_times(o.frame_times) && code == 0) return 2;
  return code;
}
#endif

// The game does not start on broken content; every problem is listed.
bool content_broken(const vx::app::Session& session) {
  if (session.content_errors().empty()) return false;
  std::fprintf(stderr, "%s", vx::to_text(session.content_errors()).c_str());
  return true;
}

int run_headless(const Options& o) {
  vx::app::Session session({o.data_dir, o.seed, true});
  if (content_broken(session)) return 2;
  if (!session.boot()) return 2;
  if (o.frames < 0) {
    vx::log::error("a headless run needs --frames N (or --script FILE)");
    return 2;
  }
  session.engine().run_frames(o.frames);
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
  auto session =
      std::make_unique<vx::app::Session>(vx::app::SessionOptions{o.data_dir, o.seed, false});
  if (content_broken(*session)) return 2;
  desktop->attach(session->engine());
  vx::app::expose_controls(&session->engine(), desktop.get());
  if (!session->boot()) return 2;
  const int code = desktop->run({o.frames, o.screenshot, o.frame_times});
#ifdef __EMSCRIPTEN__
  // In a browser run() hands the frames to the page and returns at once: the game lives on for
  // as long as the page does.
  static_cast<void>(session.release());
  static_cast<void>(desktop.release());
  return code;
#else
  vx::app::expose_controls(nullptr);
  return code;
#endif
}
#endif

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Voltaryx: run an electronics repair workshop."};
  Options o;
  cli.add_flag("--headless", o.headless, "Run without window or sound, 60 frames per second");
  cli.add_option("--frames", o.frames, "Quit after this many frames")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", o.data_dir,
                 "Folder for progress, log and cache (default: $XDG_DATA_HOME/voltaryx)");
  cli.add_option("--content", o.content,
                 "Content folder to run on (default: the project's content/)");
  cli.add_option("--seed", o.seed, "Seed of the random generator (default 0)");
  cli.add_option("--script", o.script, "Play a scenario script headless (see docs/scenarios.md)")
      ->check(CLI::ExistingFile);
  cli.add_option("--trace", o.trace,
                 "With --script: write the trace to this file, not stdout (--monkey: to none)");
  cli.add_option("--monkey", o.monkey,
                 "Play headless as a random player for SECONDS of game time (docs/stress.md)")
      ->check(CLI::PositiveNumber);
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
  cli.add_option("--frame-times", o.frame_times,
                 "Write each frame's time in ms, then the median and 95th percentile");
  // scripts/kill-test's two halves (docs/stress.md); not for players, so not in --help.
  cli.add_option("--kill-test", o.kill_test)->check(CLI::IsMember({"write", "check"}))->group("");
  CLI11_PARSE(cli, argc, argv);

  if (!o.content.empty()) vx::set_content_root(o.content);
  if (!o.kill_test.empty()) {
    if (o.data_dir.empty()) {
      std::fprintf(stderr, "--kill-test needs --data-dir DIR\n");
      return 2;
    }
    return o.kill_test == "write" ? vx::app::run_kill_test_writer(o.data_dir, o.seed)
                                  : vx::app::run_kill_test_check(o.data_dir);
  }
#ifdef VX_DESKTOP
  if (!o.script.empty() && o.window) return run_script_in_window(o);
#endif
  if (!o.script.empty()) return run_script(o);
  if (o.monkey > 0) return run_monkey(o);
#ifdef VX_DESKTOP
  if (!o.headless) return run_desktop(o);
#else
  if (!o.headless) vx::log::info("built without the desktop backend: running headless");
#endif
  return run_headless(o);
}
