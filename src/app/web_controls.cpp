/*
 * Describes as JSON what a player could press, read or aim at now, for a browser page to ask for.
 * expose_controls stores the engine and desktop in one static, and vx_web_controls, built only for
 * the browser, reads them through controls_json. Neither pointer is owned, so both must be cleared
 * or replaced before what they point to is destroyed. Without an engine the scene name and the
 * lists are empty, though a panel is still reported.
 */
#include "app/web_controls.h"

#include <exception>
#include <string>
#include <utility>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "driver/path_resolver.h"
#include "driver/player_sight.h"
#include "driver/player_taps.h"
#include "platform/content/scene_loader.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

#ifdef VX_DESKTOP
#include "desktop/desktop.h"
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vx::app {

namespace {

struct Exposed {
  Engine* engine = nullptr;
  desktop::Desktop* desktop = nullptr;
};

Exposed& exposed() {
  static Exposed e;
  return e;
}

[[maybe_unused]] nlohmann::json spot_json(const std::string& name, glm::vec2 p) {
  return {{"name", name}, {"x", p.x}, {"y", p.y}};
}

[[maybe_unused]] nlohmann::json vec_json(glm::vec3 v) { return {v.x, v.y, v.z}; }

// Where the player stands and looks, what the middle of the view rests on, and the things a
// player aims at (garbage, the tablet, what can be handled, a device's parts): their middle in
// the world and on the screen. The tests walk and aim with these as a player's eyes would.
[[maybe_unused]] void things_json(World& world, Camera& camera, nlohmann::json& out) {
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  // controls_json does not create this key, so a missing "view" means there was no main camera.
  out["view"] = {{"eye", vec_json(eye)}, {"forward", vec_json(forward)}};
  // The walking look ray sees the default layers, a device's aim every layer.
  for (const auto& [key, mask] :
       {std::pair{"aim", Physics::kDefaultMask}, std::pair{"device_aim", Physics::kAllLayers}}) {
    RayHit hit;
    // The key is left out when nothing is hit within 100.
    if (Physics::cast_ray({eye, forward}, 100, hit, mask) && hit.object)
      out["view"][key] = {{"name", driver::object_path(*hit.object)}, {"distance", hit.distance}};
  }
  for (const char* tag : {"Garbage", "Tablet", "Interactable", "parts"})
    for (SceneObject* o : world.find_all_by_tag(tag)) {
      if (!o->active_in_tree()) continue;
      const Aabb bounds = driver::collider_bounds(*o);
      // Something without collider bounds is placed by its transform's position.
      const glm::vec3 middle = bounds.is_empty() ? o->transform().position() : bounds.center();
      const glm::vec3 p = camera.to_screen(middle);
      nlohmann::json thing = {{"name", o->name()},
                              {"path", driver::object_path(*o)},
                              {"tag", tag},
                              {"at", vec_json(middle)}};
      // Something behind the camera has no screen place, so it keeps only its place in the world.
      // A point in front may still lie off the screen or behind a wall, as neither is tested here.
      if (p.z > 0) {
        thing["x"] = p.x;
        thing["y"] = p.y;
        thing["distance"] = p.z;
      }
      out["things"].push_back(thing);
    }
}

// The backend's panel in front, which takes every tap while it is up.
nlohmann::json panel_json() {
  // Stays null when no panel is up, and in builds without the desktop.
  nlohmann::json panel = nullptr;
#ifdef VX_DESKTOP
  desktop::Desktop* d = exposed().desktop;
  if (!d || !d->panels().modal()) return panel;
  const desktop::Panels::Layout l = d->panels().layout(d->screen_size());
  if (d->panels().share_sheet_up())
    panel = {{"kind", "share"},
             {"buttons",
              {spot_json("Share", l.share.center()), spot_json("Cancel", l.cancel.center())}}};
  else
    panel = {{"kind", "ad"}, {"buttons", {spot_json("Close", l.close.center())}}};
#endif
  return panel;
}

[[maybe_unused]] std::string controls_json() {
  // Each list exists from the start, so that a reader finds an empty array, not a missing key,
  // when there is nothing to show.
  nlohmann::json out = {{"scene", ""},
                        {"buttons", nlohmann::json::array()},
                        {"sliders", nlohmann::json::array()},
                        {"texts", nlohmann::json::array()},
                        {"areas", nlohmann::json::array()},
                        {"things", nlohmann::json::array()},
                        {"panel", panel_json()}};
  Engine* engine = exposed().engine;
  if (!engine) return out.dump();
  out["scene"] = SceneLoader::current().active_scene_name();
  for (Button* b : Button::enabled_buttons(engine->world())) {
    const driver::ScreenSpot spot = driver::button_spot(engine->world(), *b);
    // Without a point there is nowhere for a tap to land, so the button is left out.
    if (!spot.point) continue;
    std::string operation;
    // With several bindings only the first is named; with none the operation is an empty string.
    if (!b->on_click.empty()) operation = b->on_click.front().operation;
    out["buttons"].push_back({{"name", b->object().name()},
                              {"operation", operation},
                              {"x", spot.point->x},
                              {"y", spot.point->y}});
  }
  for (Slider* s : engine->world().find_components<Slider>()) {
    if (!s->is_live()) continue;
    const driver::ScreenSpot spot = driver::element_spot(engine->world(), s->object());
    if (!spot.point) continue;
    out["sliders"].push_back({{"name", s->object().name()},
                              {"value", s->value},
                              {"x", spot.point->x},
                              {"y", spot.point->y}});
  }
  for (DragArea* a : engine->world().find_components<DragArea>()) {
    if (!a->is_live()) continue;
    const driver::ScreenSpot spot = driver::element_spot(engine->world(), a->object());
    if (spot.point) out["areas"].push_back(spot_json(a->object().name(), *spot.point));
  }
  if (Camera* camera = Camera::main_camera()) things_json(engine->world(), *camera, out);
  for (Label* l : engine->world().find_components<Label>())
    if (l->is_live() && !l->text.empty())
      out["texts"].push_back({{"name", l->object().name()}, {"text", l->text}});
  return out.dump();
}

}  // namespace

// Both are replaced together: a call without a desktop also drops an earlier one.
void expose_controls(Engine* engine, desktop::Desktop* desktop) { exposed() = {engine, desktop}; }

}  // namespace vx::app

#ifdef __EMSCRIPTEN__
// Screen pixels of the drawing surface, origin bottom-left, as the engine's input has them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vx_web_controls() {
  // Static so that the returned pointer stays valid after the return; the next call overwrites the
  // text, so a caller must copy it first.
  static std::string text;
  // Nothing may be thrown into the page's JavaScript.
  try {
    text = vx::app::controls_json();
  } catch (const std::exception& e) {
    // A failure gives an object with only "error" in it, none of the usual keys.
    text = nlohmann::json({{"error", e.what()}}).dump();
  }
  return text.c_str();
}
#endif
