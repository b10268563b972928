#include "app/runner_wiring.h"

#include <cmath>
#include <string>

#include "app/game_setup.h"
#include "driver/property_table.h"
#include "driver/trace.h"
#include "game/game_registry.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/audio/audio.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input.h"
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
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/slider.h"

namespace vx::app {
namespace {

using driver::HookResult;

// Clicks asked for by a script happen where a pointer's would: in the pointer phase of a frame,
// so that what they start lines up with the frame as a player's click does.
class ScriptedClicks final : public Module {
 public:
  void on_phase(Phase phase) override {
    if (phase != Phase::Pointer) return;
    auto due = std::move(queue_);
    queue_.clear();
    for (auto& button : due)
      if (Button* b = button.get()) b->click();
  }
  void queue(Button& button) { queue_.push_back(Ref<Button>(&button)); }

 private:
  std::vector<Ref<Button>> queue_;
};

// The outside-event trace of the services, the scene loader and the audio feeds the script's.
void connect_traces() {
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
  driver::register_property_lookup(
      "Animator", [](Object& owner, std::string_view name) -> std::optional<driver::Property> {
        auto& animator = static_cast<Animator&>(owner);
        bool known = false;
        for (const auto& p : animator.parameters) known |= p.name == name;
        if (!known) return std::nullopt;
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
  connect_traces();
  register_engine_properties();
  ContentErrors errors = install_game(engine, true);
  engine.add_module(std::make_unique<ScriptedClicks>());
  if (!errors.empty()) return HookResult::error("content errors:\n" + to_text(errors));
  SceneLoader& scenes = SceneLoader::current();
  scenes.on_scene_loaded(
      [](int index, const std::string& name) { driver::trace_scene_load(index, name); });
  int index = 0;
  if (!request.scene.empty()) {
    const bool numeric = request.scene.find_first_not_of("0123456789") == std::string::npos;
    index = numeric ? std::stoi(request.scene) : scenes.build_index(request.scene);
  }
  if (index < 0 || !scenes.load_now(index))
    return HookResult::error("no scene " + request.scene + " in the build list");
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

bool binding_matches(const Binding& b, const driver::Control& control) {
  Component* target = b.target.get();
  if (!target || b.operation != control.operation) return false;
  if (target->class_info().name != control.class_name) return false;
  if (!control.argument) return true;
  const Value& want = *control.argument;
  switch (b.argument) {
    case BindingArgument::Int:
      return std::holds_alternative<int>(want) && std::get<int>(want) == b.int_argument;
    case BindingArgument::Float:
      return (std::holds_alternative<float>(want) && std::get<float>(want) == b.float_argument) ||
             (std::holds_alternative<int>(want) && float(std::get<int>(want)) == b.float_argument);
    case BindingArgument::String:
      return std::holds_alternative<std::string>(want) &&
             std::get<std::string>(want) == b.string_argument;
    case BindingArgument::Bool:
      return std::holds_alternative<bool>(want) && std::get<bool>(want) == b.bool_argument;
    case BindingArgument::Object:
      return std::holds_alternative<std::string>(want) && b.object_argument &&
             b.object_argument->name() == std::get<std::string>(want);
    case BindingArgument::None:
      return false;
  }
  return false;
}

// Buttons in scene order bound to the control's operation (with its argument when given).
std::vector<Button*> find_buttons(Engine& engine, const driver::Control& control) {
  std::vector<Button*> found;
  for (Button* button : engine.world().find_components<Button>(true))
    for (const Binding& b : button->on_click)
      if (binding_matches(b, control)) {
        found.push_back(button);
        break;
      }
  return found;
}

// Picks the one button the control names; why says what is wrong when there is none.
Button* pick(Engine& engine, const driver::Control& control, std::string& why, bool& script_error) {
  std::vector<Button*> found = find_buttons(engine, control);
  script_error = false;
  if (found.empty()) {
    why = "no control bound to " + control.text;
    script_error = true;
    return nullptr;
  }
  if (control.index >= 0) {
    if (control.index >= static_cast<int>(found.size())) {
      why = "only " + std::to_string(found.size()) + " controls bound to " + control.text;
      script_error = true;
      return nullptr;
    }
    return found[static_cast<std::size_t>(control.index)];
  }
  if (found.size() > 1) {
    // Several are fine when exactly one can be clicked now (e.g. a list of rows, one shown).
    Button* clickable = nullptr;
    int count = 0;
    for (Button* b : found)
      if (b->can_click()) clickable = b, ++count;
    if (count == 1) return clickable;
    why = std::to_string(found.size()) + " controls bound to " + control.text + ": add #N";
    script_error = true;
    return nullptr;
  }
  return found.front();
}

HookResult press(Engine& engine, const driver::Control& control) {
  std::string why;
  bool script_error = false;
  Button* button = pick(engine, control, why, script_error);
  if (!button) return script_error ? HookResult::error(why) : HookResult::failed(why);
  if (!button->can_click())
    return HookResult::failed(button->object().active_in_tree() ? "not interactable"
                                                                : "not active");
  engine.module<ScriptedClicks>()->queue(*button);
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

std::optional<bool> pressable(Engine& engine, const driver::Control& control, std::string& why) {
  bool script_error = false;
  Button* button = pick(engine, control, why, script_error);
  if (!button) {
    if (script_error) return std::nullopt;
    return false;
  }
  return button->can_click();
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

glm::vec3 target_centre(SceneObject& target) {
  if (auto* c = target.component<Collider>(); c && !c->bounds().is_empty())
    return c->bounds().center();
  return target.transform().position();
}

HookResult aim(Engine&, const driver::AimRequest& request) {
  VirtualCamera* cam = live_camera();
  if (!cam) return HookResult::error("no live virtual camera to aim");
  Transform& view = cam->transform();
  switch (request.kind) {
    case driver::AimRequest::Kind::Target:
      view.look_at(target_centre(*request.target));
      sync_main_camera(*cam);
      return HookResult::ok();
    case driver::AimRequest::Kind::Down:
      view.look_at(view.position() + glm::vec3(0, -1, 0.0001f));
      sync_main_camera(*cam);
      return HookResult::ok();
    case driver::AimRequest::Kind::Away: {
      const glm::vec3 from = view.position();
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
  Transform& body = *cam->transform().root();
  const glm::vec3 centre = target_centre(target);
  glm::vec3 away = body.position() - centre;
  away.y = 0;
  if (glm::dot(away, away) < 1e-8f) away = {0, 0, -1};
  away = glm::normalize(away) * 1.5f;
  body.set_position({centre.x + away.x, body.position().y, centre.z + away.z});
  cam->transform().look_at(centre);
  sync_main_camera(*cam);
  return HookResult::ok();
}

InputState* input() { return InputState::current(); }

glm::vec2 screen_centre() {
  InputState* in = input();
  return in ? in->screen_size() * 0.5f : glm::vec2(640, 360);
}

HookResult drag(Engine& engine, glm::vec2 delta, int frames) {
  InputState* in = input();
  if (!in) return HookResult::error("no input");
  if (frames < 1) frames = 1;
  glm::vec2 p = screen_centre();
  in->push(InputEvent::down(0, p));
  engine.frame(Engine::kHeadlessFrame);
  for (int i = 0; i < frames; ++i) {
    p += delta / static_cast<float>(frames);
    in->push(InputEvent::move(0, p));
    engine.frame(Engine::kHeadlessFrame);
  }
  in->push(InputEvent::up(0, p));
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

HookResult pinch(Engine& engine, float from, float to, int frames) {
  InputState* in = input();
  if (!in) return HookResult::error("no input");
  if (frames < 1) frames = 1;
  const glm::vec2 c = screen_centre();
  auto place = [&](float d, bool down) {
    const glm::vec2 a = c - glm::vec2(d / 2, 0), b = c + glm::vec2(d / 2, 0);
    in->push(down ? InputEvent::down(0, a) : InputEvent::move(0, a));
    in->push(down ? InputEvent::down(1, b) : InputEvent::move(1, b));
  };
  place(from, true);
  engine.frame(Engine::kHeadlessFrame);
  for (int i = 1; i <= frames; ++i) {
    place(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames), false);
    engine.frame(Engine::kHeadlessFrame);
  }
  const glm::vec2 a = c - glm::vec2(to / 2, 0), b = c + glm::vec2(to / 2, 0);
  in->push(InputEvent::up(0, a));
  in->push(InputEvent::up(1, b));
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

HookResult scroll(Engine& engine, float notches) {
  InputState* in = input();
  if (!in) return HookResult::error("no input");
  in->push(InputEvent::wheel(notches));
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

HookResult pointer(Engine& engine, driver::PointerPhase phase, glm::vec2 position) {
  InputState* in = input();
  if (!in) return HookResult::error("no input");
  switch (phase) {
    case driver::PointerPhase::Down:
      in->push(InputEvent::down(0, position));
      break;
    case driver::PointerPhase::Move:
      in->push(InputEvent::move(0, position));
      break;
    case driver::PointerPhase::Up:
      in->push(InputEvent::up(0, position));
      break;
  }
  engine.frame(Engine::kHeadlessFrame);
  return HookResult::ok();
}

HookResult app_state(Engine&, bool background) {
  AdService::current().app_state_notifier().notify(background ? AppState::Background
                                                              : AppState::Foreground);
  if (background) Prefs::save();
  return HookResult::ok();
}

HookResult ads_config(driver::AdSetting setting, bool yes) {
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
  driver::on_restart(&game::reset_statics);
  driver::RunnerHooks h;
  h.boot = boot;
  h.press = press;
  h.pressable = pressable;
  h.goto_target = goto_target;
  h.aim = aim;
  h.drag = drag;
  h.pinch = pinch;
  h.scroll = scroll;
  h.pointer = pointer;
  h.app_state = app_state;
  h.ads_config = ads_config;
  h.share_config = share_config;
  h.find_content = [](std::string_view kind, std::string_view name) {
    return AssetLibrary::current().get(kind, name);
  };
  return h;
}

}  // namespace vx::app
