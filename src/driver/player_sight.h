#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/geometry.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_rect.h"

namespace vx {
class Button;
class Camera;
class DragArea;
class Slider;
class SceneObject;
class UiRect;
class World;
}  // namespace vx

namespace vx::driver {

// What the player sees on the screen, and where: the interface on top, the world behind it
// through the main camera. Nothing here changes the game.

// A point of the screen where a tap would reach something, or why there is none.
struct ScreenSpot {
  std::optional<glm::vec2> point;
  std::string why_not;
};

bool in_subtree(const SceneObject& object, const SceneObject& root);
// "object \"Canvas/Panel\"", for messages.
std::string object_name(const SceneObject& object);
std::string point_text(glm::vec2 p);

// The top-most interface element that takes a tap at the point, or null.
SceneObject* element_at(const World& world, glm::vec2 point);
// The drag area a press at the point would drag, or null.
DragArea* drag_area_at(const World& world, glm::vec2 point);
// The button a tap at the point would click (when it is interactable), or null.
Button* button_at(const World& world, glm::vec2 point);
// The slider a press at the point would move (when it is interactable), or null.
Slider* slider_at(const World& world, glm::vec2 point);

// The interface element's rectangle, when it is shown.
std::optional<ScreenRect> shown_rect(const World& world, const UiRect& element);

// The centre of an interface element, when a tap there reaches it (the element, or one inside
// it, is the top-most that takes the tap); otherwise what is in the way: another element (named),
// the element being off screen or having no area.
ScreenSpot element_spot(const World& world, SceneObject& element);

// The world bounds of the enabled colliders of an object and its descendants.
Aabb collider_bounds(const SceneObject& object);
// The screen rectangle the bounds cover as the camera sees them; empty when they are behind it.
std::optional<ScreenRect> seen_rect(const Camera& camera, const Aabb& bounds);

// What a press at a screen point reaches in the world, as the pointer events cast it.
struct WorldPick {
  SceneObject* object = nullptr;
  glm::vec3 point{0.0f};
};
WorldPick world_at(const Camera& camera, glm::vec2 point);

// A point of the screen where the object is seen first (the interface takes nothing there and
// the first collider on the way is the object's or a descendant's): the one nearest the middle
// of where it shows. Otherwise why not, naming what is first where it should be seen.
ScreenSpot object_spot(const World& world, const Camera& camera, SceneObject& target);

// Where the target is on the screen, whatever is on top of it: an interface element's centre when
// it is shown with some area, a scene object's collider centre (its position without one) seen
// through the camera when in front of it. Nothing when it is not on the screen that way.
std::optional<glm::vec2> placed_point(const World& world, const Camera* camera,
                                      SceneObject& target);

// What a press at the point reaches first: the top-most interface element that takes it, else
// the collider the camera's ray meets; "nothing" when neither. For messages and the trace.
std::string receiver_at(const World& world, const Camera* camera, glm::vec2 point);

// What the main camera's centre ray hits within the distance, described for messages.
std::string ray_text(const RayHit& hit, bool hit_something, float distance);

}  // namespace vx::driver
