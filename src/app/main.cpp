#include <CLI/CLI.hpp>

#include "app/session.h"
#include "platform/log.h"

int main(int argc, char** argv) {
  CLI::App cli{"Voltaryx: run an electronics repair workshop."};
  bool headless = false;
  int frames = -1;
  std::string data_dir;
  std::uint64_t seed = 0;
  cli.add_flag("--headless", headless, "Run without window or sound, 60 frames per second");
  cli.add_option("--frames", frames, "Quit after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", data_dir,
                 "Folder for progress, log and cache (default: $XDG_DATA_HOME/voltaryx)");
  cli.add_option("--seed", seed, "Seed of the random generator (default 0)");
  CLI11_PARSE(cli, argc, argv);

  vx::app::Session session({data_dir, seed});
  session.boot();
  if (!headless) vx::log::info("no desktop build yet: running headless");
  if (frames < 0) {
    vx::log::error("headless runs need --frames N");
    return 2;
  }
  session.engine().run_frames(frames);
  return 0;
}
