#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/asset.h"
#include "platform/core/value.h"
#include "platform/scene/engine.h"
#include "platform/services/share.h"

namespace vx::driver {

// What a hook tells the runner: done, a failed expectation (exit 1), or a script or content
// error (exit 2). The runner adds FILE:LINE to the message; a failed press reads
// "expected a pressable CONTROL, got <message>", other failures "<message>" as given.
struct HookResult {
  enum class Code { Ok = 0, Failed = 1, Error = 2 };
  Code code = Code::Ok;
  std::string message;

  static HookResult ok() { return {}; }
  static HookResult failed(std::string why) { return {Code::Failed, std::move(why)}; }
  static HookResult error(std::string why) { return {Code::Error, std::move(why)}; }
};

// A control named by the operation it is bound to: `Class.Operation`, `Class.Operation(ARG)`,
// with #N (on the class, the operation or after the argument) for the N-th of several.
struct Control {
  std::string class_name;
  std::string operation;
  std::optional<Value> argument;
  int index = -1;    // -1: there must be exactly one
  std::string text;  // as written
};

// The runner owns the preferences store (data_dir / kPrefsFileName, bound to Prefs) and the
// trace; the boot sets up everything else.
struct BootRequest {
  std::string scene;  // as written after start/restart: empty for scene 0, a build index or a name
  std::filesystem::path data_dir;
};

struct AimRequest {
  enum class Kind { Target, Away, Down };
  Kind kind = Kind::Target;
  SceneObject* target = nullptr;  // Target
  float distance = 100;           // Away
};

enum class PointerPhase { Down, Move, Up };
enum class AdSetting { RewardedVideo, RewardedInterstitial, Reward };

// What only the game's boot and its services can do, given by whoever wires the runner to the
// game. An unset hook makes its command fail with exit 2, "not available". Hooks that take time
// (drag, pinch) run the frames themselves through the engine.
struct RunnerHooks {
  // Installs the modules, loads the scene and runs its first frame.
  std::function<HookResult(Engine&, const BootRequest&)> boot;
  std::function<HookResult(Engine&, const Control&)> press;
  std::function<std::optional<bool>(Engine&, const Control&, std::string& why_not)> pressable;
  std::function<HookResult(Engine&, SceneObject& target)> goto_target;
  std::function<HookResult(Engine&, const AimRequest&)> aim;
  std::function<HookResult(Engine&, glm::vec2 delta, int frames)> drag;
  std::function<HookResult(Engine&, float from, float to, int frames)> pinch;
  std::function<HookResult(Engine&, float notches)> scroll;
  std::function<HookResult(Engine&, PointerPhase, glm::vec2 position)> pointer;
  std::function<HookResult(Engine&, bool background)> app_state;
  std::function<HookResult(AdSetting, bool yes)> ads_config;
  std::function<HookResult(ShareResult)> share_config;
  // Content by kind (TypeDesc::name of the asset type) and name, for `set` of content fields.
  std::function<std::shared_ptr<Asset>(std::string_view kind, std::string_view name)> find_content;
};

// Static fields of game classes start afresh at every start and restart, as in a new process:
// each game area registers the function that resets its statics.
void on_restart(std::function<void()> reset_statics);
void reset_statics();

}  // namespace vx::driver
