#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "driver/runner_hooks.h"

namespace vx {
class Button;
class DragArea;
class Engine;
class SceneObject;
class Slider;
class World;
}  // namespace vx

namespace vx::driver {

// What a player could act on at this moment, as the screen shows it. The pointers are valid until
// the next frame.
struct Survey {
  enum class Mode { Other, Walking, RepairView };

  std::string scene;  // the active scene's name
  Mode mode = Mode::Other;
  // What the run can do besides the hands (the game's hooks give it).
  bool can_background = false, can_answer_ads = false, can_answer_share = false;
  std::vector<Button*> buttons;  // a tap at their middle clicks them
  std::vector<Slider*> sliders;  // interactable, and a press at their middle moves them
  std::vector<DragArea*> areas;  // shown, and a press at some point of them drags them
  struct Seen {
    glm::vec2 point;
    SceneObject* object;
  };
  std::vector<Seen> answering;  // where objects that answer a press are seen first
  struct Target {
    SceneObject* object;
    int weight;
  };
  std::vector<Target> walk_targets;   // walking: what the look ray may be brought onto
  std::vector<Target> steer_targets;  // in the repair view: what the aim may be brought onto

  // What screen this is, for the figures: "Level (walking)".
  std::string screen_name() const;
};

Survey survey_screen(Engine& engine, const RunnerHooks& hooks);

// A path that names the object in a script: `object "NAME"` of the nearest ancestor (or the
// object itself) that is the first of its name in scene order, then `.child[i]` down to it;
// when none is (a copy shares its name with its template), `Class#N` of a component on the
// nearest ancestor that has a described one; nothing when neither reaches it.
std::optional<std::string> object_path_text(const World& world, const SceneObject& object);

// Whether a component on the object hears presses on its collider.
bool answers_presses(const SceneObject& object);

}  // namespace vx::driver
