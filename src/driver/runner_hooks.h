#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/asset.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"
#include "platform/scene/engine.h"
#include "platform/services/share.h"
#include "platform/ui/drag_area.h"

namespace vx::driver {

// What a hook tells the runner: done, a failed expectation (exit 1), or a script or content
// error (exit 2). The runner adds FILE:LINE to the message; failures read "<message>" as given.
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
  // Target: the point of the target's colliders as seen on the screen with the view turned at
  // their centre, 0..1 from the left and from the bottom; none for that centre.
  std::optional<glm::vec2> at;
  float distance = 100;  // Away
};

// The walking controls as the game shows them, for `walk`: the area where a drag turns the view,
// the keys that walk, and how far the look ray (the centre of the view) reaches.
struct WalkControls {
  Ref<DragArea> look_area;
  std::string forward_key = "w", back_key = "s", left_key = "a", right_key = "d";
  float look_distance = 3;
};

// The repair view's controls, for `steer`: the area that takes its drags, pinches and the wheel,
// the view mode the player has chosen, and the aim ray (the centre of the view).
struct SteerControls {
  Ref<DragArea> drag_area;
  bool rotate = false;  // false: drags move the view; true: they turn the device
  float aim_distance = 100;
  std::uint32_t aim_mask = ~0u;
};

enum class AdSetting { RewardedVideo, RewardedInterstitial, Reward };

// What only the game's boot and its services can do, given by whoever wires the runner to the
// game. An unset hook makes its command fail with exit 2, "not available". Everything a player
// does with the input is the runner's own (driver/player_hands.h); the hooks only say where the
// game's controls are, and do what no player can (goto, aim).
struct RunnerHooks {
  // Installs the modules, loads the scene and runs its first frame.
  std::function<HookResult(Engine&, const BootRequest&)> boot;
  std::function<HookResult(Engine&, SceneObject& target)> goto_target;
  std::function<HookResult(Engine&, const AimRequest&)> aim;
  // Where the player's controls are now; a failure when they are not shown (not walking, not
  // in the repair view).
  std::function<HookResult(Engine&, WalkControls&)> walk_controls;
  std::function<HookResult(Engine&, SteerControls&)> steer_controls;
  std::function<HookResult(Engine&, bool background)> app_state;
  std::function<HookResult(AdSetting, bool yes)> ads_config;
  std::function<HookResult(ShareResult)> share_config;
  // A window that shows the run, when there is one: told of every engine once it has booted,
  // and running each of the script's frames (the engine's frame, then the picture on screen).
  // Unset: frames run headless, and `shot` captures what the headless reader draws.
  std::function<void(Engine&)> booted;
  std::function<void(Engine&, double seconds)> run_frame;
  // Called with the name of each `shot` after its picture is written (frame-time marks).
  std::function<void(const std::string& name)> shot_taken;
  // Content by kind (TypeDesc::name of the asset type) and name, for `set` of content fields.
  std::function<std::shared_ptr<Asset>(std::string_view kind, std::string_view name)> find_content;
};

}  // namespace vx::driver
