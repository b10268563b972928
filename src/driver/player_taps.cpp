/*
 * Turns the script's `press`, `tap` and `expect pressable` into taps through the player's hands,
 * and checks that each tap did what was meant. The place comes from player_sight; the hands then
 * press and release there while frames run. After a button press the interface's click count and
 * last clicked button tell whether it worked; after a tap on a world object, the pointer events
 * do. A target that cannot be reached is a failed result, while a script that asks for something
 * impossible is an error.
 */
#include "driver/player_taps.h"

#include "driver/controls.h"
#include "driver/player_hands.h"
#include "platform/physics/pointer_events.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_module.h"

namespace vx::driver {

// The button's own state is tested before its place, so a disabled button that is also covered is
// reported as disabled.
ScreenSpot button_spot(const World& world, Button& button) {
  if (!button.object().active_in_tree()) return {std::nullopt, "not active"};
  if (!button.is_live()) return {std::nullopt, "not enabled"};
  if (!button.interactable) return {std::nullopt, "not interactable"};
  return element_spot(world, button.object());
}

namespace {

ControlPick pick(const World& world, const Control& control) {
  return pick_button(world, control, [&](Button& b) { return button_spot(world, b).why_not; });
}

}  // namespace

HookResult press_control(PlayerHands& hands, Engine& engine, const Control& control) {
  const World& world = engine.world();
  ControlPick picked = pick(world, control);
  if (!picked.button)
    return picked.script_error ? HookResult::error(picked.why_not)
                               : HookResult::failed(picked.why_not);
  const ScreenSpot spot = button_spot(world, *picked.button);
  if (!spot.point) return HookResult::failed(spot.why_not);
  UiModule* ui = engine.module<UiModule>();
  if (!ui) return HookResult::error("the game has no interface to tap");
  // The click may destroy the button while the tap runs its frames, so it is held by a Ref, which
  // can then be tested for null.
  const Ref<Button> button(picked.button);
  const std::uint64_t clicks = ui->click_count();
  hands.tap(*spot.point);
  // The last clicked button may date from an earlier tap, so the count must rise as well. When the
  // button is gone, a null last click is taken as its own.
  const bool clicked = ui->click_count() > clicks &&
                       (ui->last_clicked() == button.get() || (!button && !ui->last_clicked()));
  if (!clicked) {
    Button* other = ui->click_count() > clicks ? ui->last_clicked() : nullptr;
    return HookResult::failed(
        "the tap at " + point_text(*spot.point) + " did not click it" +
        (other ? " (it clicked " + object_name(other->object()) + ")" : std::string()));
  }
  return HookResult::ok();
}

// Empty means that the control is a mistake in the script, false that it cannot be pressed now;
// `why` is left empty when it can.
std::optional<bool> control_pressable(Engine& engine, const Control& control, std::string& why) {
  const World& world = engine.world();
  ControlPick picked = pick(world, control);
  why = picked.why_not;
  if (!picked.button) {
    if (picked.script_error) return std::nullopt;
    return false;
  }
  const ScreenSpot spot = button_spot(world, *picked.button);
  why = spot.why_not;
  return spot.point.has_value();
}

HookResult tap_target(PlayerHands& hands, Engine& engine, SceneObject& target) {
  const World& world = engine.world();
  const bool element = target.component<UiRect>() != nullptr;
  ScreenSpot spot;
  if (element) {
    spot = element_spot(world, target);
  } else {
    const Camera* camera = Camera::main_camera();
    if (!camera) return HookResult::error("there is no main camera to see " + object_name(target));
    spot = object_spot(world, *camera, target);
  }
  if (!spot.point) return HookResult::failed(spot.why_not);
  const Ref<SceneObject> wanted(&target);
  // Press and release are done apart, not by hands.tap, because what the pointer events hold as
  // pressed has to be read between the two.
  hands.mouse_press(*spot.point);
  hands.frame();
  std::string reached;
  if (!element)
    if (const PointerEvents* events = engine.module<PointerEvents>()) {
      SceneObject* pressed = events->pressed();
      // If the press destroyed the target, `wanted` is null and there is nothing to compare. The
      // name is taken before the release, which could destroy the object reached.
      if (wanted && (!pressed || !in_subtree(*pressed, *wanted)))
        reached = pressed ? object_name(*pressed) : std::string("nothing");
    }
  hands.mouse_release();
  hands.frame();
  if (!reached.empty())
    return HookResult::failed("the tap at " + point_text(*spot.point) + " reached " + reached);
  return HookResult::ok();
}

}  // namespace vx::driver
