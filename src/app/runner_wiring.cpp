/*
 * Supplies the scenario runner's hooks with functions that act on the running game. boot has to
 * come first: it installs the game, loads a scene and runs one frame. The other commands then find
 * the current camera rig, walker, level controller or service at each call instead of holding
 * pointers to them. The aiming and moving commands turn the live virtual camera and copy its pose
 * to the main camera at once. Trouble is reported through HookResult.
 */
#include "app/runner_wiring.h"

#include <cmath>
#include <string>

#include "app/game_setup.h"
#include "driver/player_sight.h"
#include "driver/property_table.h"
#include "driver/trace.h"
#include "game/game_registry.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/walking/first_person_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/audio/audio.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_loader.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/transform.h"
#include "platform/services/ads.h"
#include "platform/services/files.h"
#include "platform/services/prefs.h"
#include "platform/services/share.h"
#include "platform/services/trace.h"
#include "platform/ui/drag_area.h"

namespace vx::app {
namespace {

using driver::HookResult;

// The outside-event trace of the services, the scene loader and the audio feeds the script's.
void connect_traces() {
  // Boot can run again in the same process with a new engine, and add_listener adds to what is
  // there, so a second pass could trace an event twice.
  static bool connected = false;
  if (connected) return;
  connected = true;
  Trace::add_listener([](const TraceEvent& e) { driver::trace_event(e.kind, e.details); });
  AudioSource::set_play_listener(
      [](const AudioSource& source) { driver::trace_event("sound", Trace::quote(source.name())); });
  Mixer::set_listener([](std::string_view parameter, float decibels) {
    driver::trace_event("mixer", Trace::quote(parameter) + " " + Trace::number(decibels));
  });
}

// Engine component properties that are no described fields.
void register_engine_properties() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  driver::register_property("AudioSource", "playing", [](Object& o) -> Value {
    return static_cast<AudioSource&>(o).is_playing();
  });
  // What the player hears of a source: its volume times its mixer group's gain.
  driver::register_property("AudioSource", "gain", [](Object& o) -> Value {
    return static_cast<AudioSource&>(o).effective_volume();
  });
  driver::register_property("TimelinePlayer", "playing", [](Object& o) -> Value {
    return static_cast<TimelinePlayer&>(o).is_playing();
  });
  // Parameters differ from one animator to the next, so the name is looked up on the owner itself,
  // and an unknown one gives no property.
  driver::register_property_lookup(
      "Animator", [](Object& owner, std::string_view name) -> std::optional<driver::Property> {
        auto& animator = static_cast<Animator&>(owner);
        bool known = false;
        for (const auto& p : animator.parameters) known |= p.name == name;
        if (!known) return std::nullopt;
        // The view may not outlive this lookup, while the getter and setter keep the key, so each
        // captures a copy.
        std::string key(name);
        driver::Property p;
        p.get = [key](Object& o) -> Value { return static_cast<Animator&>(o).get_bool(key); };
        p.set = [key](Object& o, const Value& v) {
          if (auto b = std::get_if<bool>(&v)) static_cast<Animator&>(o).set_bool(key, *b);
        };
        return p;
      });
}

HookResult boot(Engine& engine, const driver::BootRequest& request) {
  // The run's files (pictures, the cache) go where its preferences are, never into the player's
  // own data folder.
  Files::set_data_dir(request.data_dir);
  // Connected before the game is installed and a scene loaded, so that events from those steps
  // reach the trace too.
  connect_traces();
  register_engine_properties();
  ContentErrors errors = install_game(engine, true);
  if (!errors.empty()) return HookResult::error("content errors:\n" + to_text(errors));
  SceneLoader& scenes = SceneLoader::current();
  // Set before load_now so that the first scene's own load is traced.
  scenes.on_scene_loaded(
      [](int index, const std::string& name) { driver::trace_scene_load(index, name); });
  int index = 0;
  if (!request.scene.empty()) {
    // Only digits count as a build index: "2" loads scene 2, while "-1" is looked up as a name. An
    // empty request keeps index 0.
    const bool numeric = request.scene.find_first_not_of("0123456789") == std::string::npos;
    index = numeric ? std::stoi(request.scene) : scenes.build_index(request.scene);
  }
  if (index < 0 || !scenes.load_now(index))
    return HookResult::error("no scene " + request.scene + " in the build list");
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

// The virtual camera the main camera follows (or, just after a load, will follow).
VirtualCamera* live_camera() {
  CameraRig* rig = CameraRig::current();
  return rig ? rig->best() : nullptr;
}

// Scripts expect the view to have turned when the command returns, not one camera pass later.
void sync_main_camera(VirtualCamera& live) {
  Camera* main = Camera::main_camera();
  if (!main) return;
  main->transform().set_position(live.transform().position());
  main->transform().set_rotation(live.transform().rotation());
}

// A target without a collider, or with empty bounds, is aimed at by its transform's position.
glm::vec3 target_centre(SceneObject& target) {
  if (auto* c = target.component<Collider>(); c && !c->bounds().is_empty())
    return c->bounds().center();
  return target.transform().position();
}

// Turns the view toward the point seen at (u, v) of where the target's colliders show once the
// view is turned at their centre (so that the point does not depend on where the view was).
HookResult aim_at_seen(VirtualCamera& live, SceneObject& target, glm::vec2 uv) {
  live.transform().look_at(target_centre(target));
  // seen_rect and screen_ray below work from the main camera, not the virtual one, so it needs the
  // new pose first.
  sync_main_camera(live);
  Camera* main = Camera::main_camera();
  if (!main) return HookResult::error("no main camera to see " + target.name() + " with");
  std::optional<ScreenRect> seen = driver::seen_rect(*main, driver::collider_bounds(target));
  if (!seen) return HookResult::error(target.name() + " has no collider in front of the view");
  // uv runs from (0, 0) at the rectangle's min corner to (1, 1) at the opposite one: with min
  // (100, 200), size (40, 80) and uv (0.5, 0.25) the ray goes through pixel (120, 220).
  const Ray ray = main->screen_ray(seen->min + seen->size() * uv);
  live.transform().look_at(live.transform().position() + ray.direction);
  sync_main_camera(live);
  return HookResult::ok();
}

HookResult aim(Engine&, const driver::AimRequest& request) {
  VirtualCamera* cam = live_camera();
  if (!cam) return HookResult::error("no live virtual camera to aim");
  Transform& view = cam->transform();
  switch (request.kind) {
    case driver::AimRequest::Kind::Target:
      if (request.at) return aim_at_seen(*cam, *request.target, *request.at);
      view.look_at(target_centre(*request.target));
      sync_main_camera(*cam);
      return HookResult::ok();
    case driver::AimRequest::Kind::Down:
      // The small z part keeps the direction off the vertical axis, along which a view has no
      // defined heading.
      view.look_at(view.position() + glm::vec3(0, -1, 0.0001f));
      sync_main_camera(*cam);
      return HookResult::ok();
    case driver::AimRequest::Kind::Away: {
      const glm::vec3 from = view.position();
      // 72 headings of 5 degrees make the full turn, and all five pitches are tried at one heading
      // before the next. Step 18 with pitch 30 gives yaw 90 and the direction (0.87, 0.5, 0), so a
      // positive pitch looks up. The first clear ray wins.
      for (int step = 0; step < 72; ++step) {
        for (float pitch : {0.0f, 30.0f, -30.0f, 60.0f, 85.0f}) {
          const float yaw = glm::radians(step * 5.0f);
          const float p = glm::radians(pitch);
          glm::vec3 dir{std::sin(yaw) * std::cos(p), std::sin(p), std::cos(yaw) * std::cos(p)};
          RayHit hit;
          if (!Physics::cast_ray({from, dir}, request.distance, hit)) {
            view.look_at(from + dir);
            sync_main_camera(*cam);
            return HookResult::ok();
          }
        }
      }
      return HookResult::error("every direction from here hits something within " +
                               std::to_string(request.distance));
    }
  }
  return HookResult::ok();
}

HookResult goto_target(Engine&, SceneObject& target) {
  VirtualCamera* cam = live_camera();
  if (!cam) return HookResult::error("no live virtual camera: not in walking mode");
  // The root of the camera's hierarchy is moved, so the camera keeps its place on the body.
  Transform& body = *cam->transform().root();
  const glm::vec3 centre = target_centre(target);
  glm::vec3 away = body.position() - centre;
  away.y = 0;
  // Right above or below the target there is no horizontal direction to normalize, so the body
  // goes to its -z side.
  if (glm::dot(away, away) < 1e-8f) away = {0, 0, -1};
  away = glm::normalize(away) * 1.5f;
  // The body keeps its height and its side of the target: with the centre at (4, 1, 0) and the
  // body at (10, 0, 0), away becomes (1.5, 0, 0) and the body lands at (5.5, 0, 0).
  body.set_position({centre.x + away.x, body.position().y, centre.z + away.z});
  cam->transform().look_at(centre);
  sync_main_camera(*cam);
  return HookResult::ok();
}

HookResult walk_controls(Engine& engine, driver::WalkControls& controls) {
  FirstPersonController* walker = nullptr;
  // If several are live, the last one found is used.
  for (FirstPersonController* c : engine.world().find_components<FirstPersonController>())
    if (c->is_live()) walker = c;
  if (!walker) return HookResult::failed("not walking: the walking controls are not shown");
  controls.look_area = walker->lookArea;
  if (LevelSceneController* level = LevelSceneController::instance.get())
    controls.look_distance = level->MaxDistance;
  return HookResult::ok();
}

HookResult steer_controls(Engine&, driver::SteerControls& controls) {
  LevelSceneController* level = LevelSceneController::instance.get();
  SceneObject* touch = level ? level->Touch.get() : nullptr;
  if (!touch || !touch->active_in_tree())
    return HookResult::failed("not in the repair view: its touch area is not shown");
  controls.drag_area = Ref<DragArea>(touch->component<DragArea>());
  controls.rotate = level->IsRotate;
  // As the device casts its aim (Electronics::aim).
  controls.aim_distance = 100;
  controls.aim_mask = Physics::kAllLayers;
  return HookResult::ok();
}

HookResult app_state(Engine&, bool background) {
  // Notified before the save, so that a preference a listener changes during the call is still
  // written.
  AdService::current().app_state_notifier().notify(background ? AppState::Background
                                                              : AppState::Foreground);
  if (background) Prefs::save();
  return HookResult::ok();
}

HookResult ads_config(driver::AdSetting setting, bool yes) {
  // Starts from the current answers, so that setting one leaves the others as they are.
  AdAnswers answers = AdService::answers();
  switch (setting) {
    case driver::AdSetting::RewardedVideo:
      answers.rewarded_video_available = yes;
      break;
    case driver::AdSetting::RewardedInterstitial:
      answers.rewarded_interstitial_available = yes;
      break;
    case driver::AdSetting::Reward:
      answers.reward_earned = yes;
      break;
  }
  AdService::set_answers(answers);
  return HookResult::ok();
}

HookResult share_config(ShareResult result) {
  ShareSheet::set_answer(result);
  return HookResult::ok();
}

}  // namespace

driver::RunnerHooks make_runner_hooks() {
  driver::RunnerHooks h;
  h.boot = boot;
  h.goto_target = goto_target;
  h.aim = aim;
  h.walk_controls = walk_controls;
  h.steer_controls = steer_controls;
  h.app_state = app_state;
  h.ads_config = ads_config;
  h.share_config = share_config;
  // The library is looked up when the hook is called, not when it is made, so the hooks can be
  // made before boot.
  h.find_content = [](std::string_view kind, std::string_view name) {
    return AssetLibrary::current().get(kind, name);
  };
  return h;
}

}  // namespace vx::app
