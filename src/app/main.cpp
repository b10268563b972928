#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/runner_wiring.h"
#include "app/session.h"
#include "driver/runner.h"
#include "platform/content_error.h"
#include "platform/log.h"

namespace {

struct Options {
  bool headless = false;
  int frames = -1;
  std::string data_dir;
  std::string content;
  std::string script;
  std::string trace;
  std::uint64_t seed = 0;
};

int run_script(const Options& o) {
  vx::driver::set_runner_hooks(vx::app::make_runner_hooks());
  return vx::driver::run_script({o.script, o.data_dir, o.seed, o.trace});
}

int run_headless(const Options& o) {
  vx::app::Session session({o.data_dir, o.seed, true});
  if (!session.content_errors().empty()) {
    std::fprintf(stderr, "%s", vx::to_text(session.content_errors()).c_str());
    return 2;
  }
  if (!session.boot()) return 2;
  if (o.frames < 0) {
    vx::log::error("a headless run needs --frames N (or --script FILE)");
    return 2;
  }
  session.engine().run_frames(o.frames);
  return 0;
}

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
  cli.add_option("--trace", o.trace, "With --script: write the trace to this file, not stdout");
  CLI11_PARSE(cli, argc, argv);

  if (!o.content.empty()) vx::set_content_root(o.content);
  if (!o.script.empty()) return run_script(o);
  if (!o.headless) vx::log::info("no desktop build yet: running headless");
  return run_headless(o);
}
