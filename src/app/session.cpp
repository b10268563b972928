/*
 * Builds one run of the game in a fixed order: data folder, log, folder lock, preferences, then
 * the engine with the game installed. Preferences are bound before the engine is made, so that
 * game setup can read them. The destructor takes these down in reverse.
 */
#include "app/session.h"

#include "app/game_setup.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/services/files.h"
#include "platform/services/prefs.h"

namespace vx::app {

Session::Session(const SessionOptions& options) {
  if (!options.data_dir.empty()) Files::set_data_dir(options.data_dir);
  data_dir_ = Files::data_folder();
  if (data_dir_.empty()) {
    // No folder of the player's own: a temporary one would lose the progress without a word.
    prefs_ = PrefsStore::without_file("THERE IS NO HOME FOLDER TO KEEP IT IN");
  } else {
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    if (ec) log::error("cannot create the data folder " + data_dir_.string() + ": " + ec.message());
    log::open_file(data_dir_ / "voltaryx.log");
    lock_ = DataFolderLock::take(data_dir_);
    if (in_use()) {
      log::error(DataFolderLock::in_use_message(data_dir_));
      // Preferences and engine stay null, so boot() returns false.
      return;
    }
    prefs_ = PrefsStore::open(data_dir_ / "prefs.sqlite");
  }
  Prefs::bind(prefs_.get());
  engine_ = std::make_unique<Engine>(Engine::Options{options.seed});
  errors_ = install_game(*engine_, options.headless);
}

Session::~Session() {
  // The engine goes first, while the preferences it may still use are bound.
  engine_.reset();
  Prefs::bind(nullptr);
  prefs_.reset();
  log::close_file();
}

bool Session::boot() { return engine_ && errors_.empty() && SceneLoader::current().load_now(0); }

}  // namespace vx::app
