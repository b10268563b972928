/*
 * Switches between the scenes of the build list, given by index or by name. load and load_async
 * only note a request, which on_phase carries out at the end of a frame, while load_now switches
 * during the call. All of them end in activate, which unloads the old scenes, reads the new one
 * and tells the listeners. At most one request waits: load and load_async each drop what the other
 * had noted.
 */
#include "platform/content/scene_loader.h"

#include <algorithm>

#include "platform/content/asset_library.h"
#include "platform/content/settings.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace vx {

SceneLoader::SceneLoader(Engine& engine, AssetLibrary& assets, std::vector<std::string> build_list)
    : engine_(engine), loader_(engine.world(), assets), build_list_(std::move(build_list)) {}

SceneLoader& SceneLoader::current() {
  auto* m = Engine::current().module<SceneLoader>();
  if (!m) fault("the scene loader is not installed");
  return *m;
}

// Gives -1 for an unknown name; if a name is listed twice, the first place wins.
int SceneLoader::build_index(std::string_view name) const {
  auto it = std::find(build_list_.begin(), build_list_.end(), name);
  return it == build_list_.end() ? -1 : static_cast<int>(it - build_list_.begin());
}

void SceneLoader::load(int index) {
  if (index < 0 || index >= static_cast<int>(build_list_.size())) {
    log::error("cannot load scene " + std::to_string(index) + ": not in the build list");
    return;
  }
  // A caller may still hold the dropped load's handle, but its progress no longer moves.
  async_.reset();
  requested_ = index;
}

void SceneLoader::load(std::string_view name) {
  const int index = build_index(name);
  if (index < 0) {
    log::error("cannot load scene \"" + std::string(name) + "\": not in the build list");
    return;
  }
  load(index);
}

AsyncLoad SceneLoader::load_async(int index) {
  if (index < 0 || index >= static_cast<int>(build_list_.size())) {
    log::error("cannot load scene " + std::to_string(index) + ": not in the build list");
    return {};
  }
  requested_ = -1;
  async_ = std::make_shared<AsyncLoad::State>();
  async_->index = index;
  return AsyncLoad(async_);
}

AsyncLoad SceneLoader::load_async(std::string_view name) {
  const int index = build_index(name);
  if (index < 0) {
    log::error("cannot load scene \"" + std::string(name) + "\": not in the build list");
    return {};
  }
  return load_async(index);
}

// True only if the content loaded without errors. On false from activate the new scene is
// nonetheless the active one.
bool SceneLoader::load_now(int index) {
  if (index < 0 || index >= static_cast<int>(build_list_.size())) {
    log::error("cannot load scene " + std::to_string(index) + ": not in the build list");
    return false;
  }
  return activate(index);
}

int SceneLoader::on_scene_loaded(Listener listener) {
  listeners_.emplace_back(next_listener_, std::move(listener));
  return next_listener_++;
}

void SceneLoader::remove_listener(int id) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

void SceneLoader::on_phase(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  if (requested_ >= 0) {
    const int index = requested_;
    // Cleared before activate, so that a scene requested by a listener is kept for the next end of
    // frame.
    requested_ = -1;
    activate(index);
    return;
  }
  if (!async_) return;
  auto state = async_;
  const float step = 0.9f / kAsyncSteps;
  if (state->progress < 0.9f) {
    state->progress = std::min(0.9f, state->progress + step);
    // Repeated adding of `step` may stop just short of 0.9 through rounding; anything within half
    // a step is snapped to it, which saves an extra frame.
    if (0.9f - state->progress < step / 2) state->progress = 0.9f;
    // The frame that reaches 0.9 does not switch: a caller sees 0.9 at least once.
    return;
  }
  if (!state->allow_activation) return;
  // Dropped first so that a listener can start another load; `state` keeps this one alive.
  // Progress and done change after activate, so listeners still see 0.9 and not done.
  async_.reset();
  activate(state->index);
  state->progress = 1.0f;
  state->done = true;
}

// The index must be valid, which the public calls check before coming here. Content errors are
// logged and kept, but do not undo the switch.
bool SceneLoader::activate(int index) {
  const std::string& name = build_list_[static_cast<std::size_t>(index)];
  World& world = engine_.world();
  // The ids are copied first because unloading changes the list of scenes.
  std::vector<SceneId> old;
  for (const SceneInfo& s : world.scenes()) old.push_back(s.id);
  for (SceneId id : old) world.unload_scene(id);
  const SceneId id = world.create_scene(name, index);
  world.set_active_scene(id);
  last_errors_ = loader_.load(name, id);
  for (const ContentError& e : last_errors_) log::error(e.text());
  active_name_ = name;
  active_index_ = index;
  // Listeners may add or remove listeners while being called, so a copy is walked. One removed
  // during the round is still called in it, and one added waits for the next scene.
  auto listeners = listeners_;
  for (auto& listener : listeners)
    guarded("scene loaded listener", [&] { listener.second(index, name); });
  return last_errors_.empty();
}

SceneLoader& install_scene_loader(Engine& engine, AssetLibrary& assets,
                                  std::vector<std::string> build_list) {
  return engine.add_module(std::make_unique<SceneLoader>(engine, assets, std::move(build_list)));
}

SceneLoader& install_scene_loader(Engine& engine) {
  return install_scene_loader(engine, AssetLibrary::current(), Settings::current().scenes);
}

}  // namespace vx
