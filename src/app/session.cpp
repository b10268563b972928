#include "app/session.h"

#include <cstdlib>

#include "game_registry.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace vx::app {

std::filesystem::path default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "voltaryx";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/voltaryx";
  return std::filesystem::temp_directory_path() / "voltaryx";
}

Session::Session(const SessionOptions& options)
    : data_dir_(options.data_dir.empty() ? default_data_dir() : options.data_dir) {
  std::error_code ec;
  std::filesystem::create_directories(data_dir_, ec);
  if (ec) log::error("cannot create the data folder " + data_dir_.string() + ": " + ec.message());
  log::open_file(data_dir_ / "voltaryx.log");
  prefs_ = PrefsStore::open(data_dir_ / "prefs.sqlite");
  PlayerPrefs::bind(prefs_.get());
  game::register_components();
  engine_ = std::make_unique<Engine>(Engine::Options{options.seed});
}

Session::~Session() {
  engine_.reset();
  PlayerPrefs::bind(nullptr);
  prefs_.reset();
  log::close_file();
}

void Session::boot() {
  World& world = engine_->world();
  world.set_active_scene(world.create_scene("MainMenu", 0));
}

}  // namespace vx::app
