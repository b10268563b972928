#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/scene_file.h"
#include "platform/scene/module.h"

namespace vx {

class Engine;

class AssetLibrary;

// A scene being loaded in the background. Progress rises over a few frames to 0.9 and holds there
// until activation is allowed; the scene then switches at the end of that frame (progress 1, done).
class AsyncLoad {
 public:
  AsyncLoad() = default;
  bool valid() const { return state_ != nullptr; }
  float progress() const { return state_ ? state_->progress : 0.0f; }
  bool is_done() const { return state_ && state_->done; }
  void allow_activation(bool allow) {
    if (state_) state_->allow_activation = allow;
  }

 private:
  friend class SceneLoader;
  struct State {
    int index = -1;
    float progress = 0;
    bool done = false;
    bool allow_activation = true;
  };
  explicit AsyncLoad(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// Loads the scenes of the build list at the end of the frame: the loaded scene's objects are
// destroyed (on_disable, on_destroy) except those kept across loads, then the new scene's objects
// wake in scene order and on_start runs before their first on_frame in the next frame.
class SceneLoader : public Module {
 public:
  using Listener = std::function<void(int index, const std::string& name)>;

  SceneLoader(Engine& engine, AssetLibrary& assets, std::vector<std::string> build_list);
  static SceneLoader& current();  // the running engine's

  const std::vector<std::string>& build_list() const { return build_list_; }
  int build_index(std::string_view name) const;  // -1 when not in the build list

  // Unknown scenes: an error line, nothing else happens. A later request replaces an earlier one.
  void load(int index);
  void load(std::string_view name);
  AsyncLoad load_async(int index);
  AsyncLoad load_async(std::string_view name);
  // At once, outside the frame: how the application boots scene 0.
  bool load_now(int index);

  const std::string& active_scene_name() const { return active_name_; }
  int active_scene_index() const { return active_index_; }
  int on_scene_loaded(Listener listener);
  void remove_listener(int id);

  ContentLoader& content() { return loader_; }
  // Errors of the last load (logged as well); empty when it was clean.
  const ContentErrors& last_errors() const { return last_errors_; }

  void on_phase(Phase phase) override;
  Phases phases() const override { return phase_bit(Phase::EndOfFrame); }

  static constexpr int kAsyncSteps = 3;  // frames from the request to 0.9

 private:
  bool activate(int index);

  Engine& engine_;
  ContentLoader loader_;
  std::vector<std::string> build_list_;
  std::string active_name_;
  int active_index_ = -1;
  int requested_ = -1;
  std::shared_ptr<AsyncLoad::State> async_;
  std::vector<std::pair<int, Listener>> listeners_;
  int next_listener_ = 1;
  ContentErrors last_errors_;
};

// Adds the scene loader to the engine with the settings' build list and the game's asset library.
SceneLoader& install_scene_loader(Engine& engine);
SceneLoader& install_scene_loader(Engine& engine, AssetLibrary& assets,
                                  std::vector<std::string> build_list);

}  // namespace vx
