/*
 * Answers what lies at a screen point, and at which point an object can be pressed. Point queries
 * find the top interface element, then climb to the component wanted; the world behind is probed
 * with a camera ray. The spot functions go from object to point and confirm a candidate with those
 * same queries, returning either a tested point or a reason. placed_point skips that confirmation
 * and reports position only. Nothing is cached, so an answer holds for the world as it was at the
 * call.
 */
#include "driver/player_sight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "driver/path_resolver.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_traversal.h"

namespace vx::driver {
namespace {

// Climbs from the object itself to the root. A component that is not live is passed over and the
// search goes on above it; a null object gives null.
template <class T>
T* nearest(const SceneObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (T* c = t->object().component<T>(); c && c->is_live()) return c;
  return nullptr;
}

bool on_screen(glm::vec2 p) {
  const glm::vec2 size = Screen::size();
  return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

// A tap on `top` reaches `element` when top is the element, or lies inside it without a button
// or drag area of its own taking the tap first.
bool reaches(const SceneObject& top, const SceneObject& element) {
  if (&top == &element) return true;
  // A plain label inside a button shares its nearest Button and so reaches it. A button nested in
  // a larger panel has itself as nearest, which differs from the panel's, so it does not reach the
  // panel.
  return in_subtree(top, element) && nearest<Button>(&top) == nearest<Button>(&element) &&
         nearest<DragArea>(&top) == nearest<DragArea>(&element);
}

}  // namespace

// An object counts as part of its own subtree.
bool in_subtree(const SceneObject& object, const SceneObject& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->object() == &root) return true;
  return false;
}

std::string object_name(const SceneObject& object) {
  return "object \"" + object_path(object) + "\"";
}

std::string point_text(glm::vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

SceneObject* element_at(const World& world, glm::vec2 point) {
  return find_top_element(world, point);
}

DragArea* drag_area_at(const World& world, glm::vec2 point) {
  return nearest<DragArea>(element_at(world, point));
}

Button* button_at(const World& world, glm::vec2 point) {
  return nearest<Button>(element_at(world, point));
}

Slider* slider_at(const World& world, glm::vec2 point) {
  return nearest<Slider>(element_at(world, point));
}

std::optional<ScreenRect> shown_rect(const World& world, const UiRect& element) {
  std::optional<ScreenRect> found;
  // The rectangle comes from the traversal's frame, not from the element, so an element the
  // traversal does not visit has none.
  for_each_ui_element(world, [&](UiRect& rect, const UiFrame& frame) {
    if (&rect == &element) found = frame.rect;
  });
  return found;
}

ScreenSpot element_spot(const World& world, SceneObject& element) {
  const std::string name = object_name(element);
  const UiRect* rect = element.component<UiRect>();
  std::optional<ScreenRect> shown = rect ? shown_rect(world, *rect) : std::nullopt;
  // The tests run from cheapest failure to last: a rectangle, some area, a centre on screen, and
  // only then who takes the tap there.
  if (!shown) return {std::nullopt, name + " is not shown"};
  const glm::vec2 size = shown->size();
  if (size.x <= 0 || size.y <= 0)
    return {std::nullopt, name + " has no area (" + point_text(size) + " pixels)"};
  const glm::vec2 c = shown->center();
  if (!on_screen(c))
    return {std::nullopt, name + " is off screen (its centre is at " + point_text(c) + ")"};
  const SceneObject* top = element_at(world, c);
  if (!top)
    return {std::nullopt,
            name + " takes no taps: nothing on the interface does at " + point_text(c)};
  if (!reaches(*top, element))
    return {std::nullopt, "covered by " + object_name(*top) + " at " + point_text(c)};
  return {c, {}};
}

Aabb collider_bounds(const SceneObject& object) {
  Aabb box;
  // With no enabled, live collider the box stays empty, which callers test before using it.
  for (Collider* c : object.components_in_subtree<Collider>())
    if (c->enabled() && c->is_live()) box.expand(c->bounds());
  return box;
}

std::optional<ScreenRect> seen_rect(const Camera& camera, const Aabb& b) {
  if (b.is_empty()) return std::nullopt;
  // Starts inverted, so the first corner sets both ends.
  ScreenRect r{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (int k = 0; k < 8; ++k) {
    // The bits of k pick the side on each axis: k = 5 takes max x, min y, max z.
    const glm::vec3 corner{k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y,
                           k & 4 ? b.max.z : b.min.z};
    const glm::vec3 s = camera.to_screen(corner);
    // One corner at or before the near plane is enough to give no rectangle, even when the others
    // are in front.
    if (s.z <= camera.near_plane) return std::nullopt;
    r.min = glm::min(r.min, glm::vec2(s));
    r.max = glm::max(r.max, glm::vec2(s));
  }
  return r;
}

WorldPick world_at(const Camera& camera, glm::vec2 point) {
  RayHit hit;
  // The ray ends at the far plane; a miss leaves the pick's object null.
  if (!Physics::cast_ray(camera.screen_ray(point), camera.far_plane, hit)) return {};
  return {hit.object.get(), hit.point};
}

ScreenSpot object_spot(const World& world, const Camera& camera, SceneObject& target) {
  const std::string name = object_name(target);
  const Aabb bounds = collider_bounds(target);
  if (bounds.is_empty()) return {std::nullopt, name + " has no enabled collider to tap"};
  std::optional<ScreenRect> seen = seen_rect(camera, bounds);
  const glm::vec3 centre_s = camera.to_screen(bounds.center());
  if (!seen || centre_s.z <= camera.near_plane)
    return {std::nullopt, name + " is behind the camera"};
  const glm::vec2 middle(centre_s);
  // A grid over where the bounds show, nearest the middle first.
  constexpr int kSteps = 12;
  // The middle plus a 13 by 13 grid, edges included, makes 170 candidates.
  std::vector<glm::vec2> points{middle};
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j)
      points.push_back(seen->min + seen->size() * glm::vec2(i, j) / float(kSteps));
  // The middle has distance 0 and was added first, so it stays first; a stable sort also keeps
  // equally distant points in grid order, which makes the choice repeatable.
  std::stable_sort(points.begin(), points.end(), [&](glm::vec2 a, glm::vec2 b) {
    return glm::length(a - middle) < glm::length(b - middle);
  });
  for (glm::vec2 p : points) {
    // A point the interface takes is skipped before any ray is cast, as the press would not get to
    // the world.
    if (!on_screen(p) || element_at(world, p)) continue;
    const WorldPick pick = world_at(camera, p);
    if (pick.object && in_subtree(*pick.object, target)) return {p, {}};
  }
  // Say what is in the way where it should be seen.
  const glm::vec2 p = glm::clamp(middle, glm::vec2(0.0f), Screen::size());
  // Reached only when no candidate worked. Past this test the middle is on screen, so clamping
  // left p equal to it.
  if (!on_screen(middle))
    return {std::nullopt, name + " is off screen (at " + point_text(middle) + ")"};
  if (SceneObject* top = element_at(world, p))
    return {std::nullopt,
            name + " is covered by the interface's " + object_name(*top) + " at " + point_text(p)};
  const WorldPick pick = world_at(camera, p);
  // Whatever is hit here lies outside the target: otherwise the middle, the first candidate, would
  // have been returned above.
  if (pick.object)
    return {std::nullopt,
            name + " is behind " + object_name(*pick.object) + " at " + point_text(p)};
  return {std::nullopt, name + " is not seen at " + point_text(p)};
}

std::string ray_text(const RayHit& hit, bool hit_something, float distance) {
  char d[32];
  // A hit without an object is worded like a miss, so the dereference below is reached only with
  // an object.
  if (!hit_something || !hit.object) {
    std::snprintf(d, sizeof d, "%g", distance);
    return std::string("nothing within ") + d;
  }
  std::snprintf(d, sizeof d, "%.2f", hit.distance);
  return object_name(*hit.object) + " at " + d;
}

std::optional<glm::vec2> placed_point(const World& world, const Camera* camera,
                                      SceneObject& target) {
  // An element with a UiRect is settled within this branch and needs no camera.
  if (const UiRect* rect = target.component<UiRect>()) {
    std::optional<ScreenRect> shown = shown_rect(world, *rect);
    if (!shown || shown->size().x <= 0 || shown->size().y <= 0) return std::nullopt;
    return shown->center();
  }
  if (!camera || !target.active_in_tree()) return std::nullopt;
  const Aabb bounds = collider_bounds(target);
  // Without colliders the transform's position stands in for the centre.
  const glm::vec3 centre = bounds.is_empty() ? target.transform().position() : bounds.center();
  const glm::vec3 p = camera->to_screen(centre);
  if (p.z <= camera->near_plane) return std::nullopt;
  return glm::vec2(p.x, p.y);
}

std::string receiver_at(const World& world, const Camera* camera, glm::vec2 point) {
  // The interface is asked first because it lies over the world; with no camera the world is not
  // asked at all.
  if (const SceneObject* element = element_at(world, point)) return object_name(*element);
  if (camera)
    if (const SceneObject* hit = world_at(*camera, point).object) return object_name(*hit);
  return "nothing";
}

}  // namespace vx::driver
