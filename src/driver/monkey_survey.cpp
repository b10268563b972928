/*
 * Takes a snapshot of what a player could act on at this moment. survey_screen settles the mode
 * from the hooks first, because survey_world depends on it to choose between walk and steer
 * targets, then gathers the controls and the objects in the world. The survey keeps plain pointers
 * to them, so it must not be used after they are destroyed. object_path_text serves the step after
 * it, turning a chosen object into a path that a script can resolve again.
 */
#include "driver/monkey_survey.h"

#include <algorithm>

#include "driver/player_sight.h"
#include "driver/player_taps.h"
#include "driver/script_lexer.h"
#include "platform/core/class_info.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/slider.h"

namespace vx::driver {
namespace {

// Walls, floors and tables are where one walks, not what one walks up to.
constexpr float kLargestWalkTarget = 2.0f;  // metres along its longest side
constexpr float kLargestSteerTarget = 1.5f;
constexpr float kSteerReach = 3.0f;  // metres from the eye
// The game looks for tagged objects: they are what is worth walking to.
constexpr int kTaggedWeight = 8;

// One collider that is both enabled and live is enough.
bool has_live_collider(const SceneObject& o) {
  for (Collider* c : o.components_of<Collider>())
    if (c->enabled() && c->is_live()) return true;
  return false;
}

float longest_side(const Aabb& box) {
  const glm::vec3 size = box.max - box.min;
  return std::max({size.x, size.y, size.z});
}

// A rectangle partly off the screen passes, and so does one that only touches its edge.
bool overlaps_screen(const ScreenRect& r) {
  const glm::vec2 size = Screen::size();
  return r.max.x >= 0 && r.max.y >= 0 && r.min.x <= size.x && r.min.y <= size.y;
}

void survey_interface(const World& world, Survey& s) {
  for (Button* b : world.find_components<Button>())
    if (button_spot(world, *b).point) s.buttons.push_back(b);
  for (Slider* slider : world.find_components<Slider>()) {
    if (!slider->is_live() || !slider->interactable) continue;
    const UiRect* rect = slider->component<UiRect>();
    std::optional<ScreenRect> shown = rect ? shown_rect(world, *rect) : std::nullopt;
    // Tested at the middle only: a slider whose middle is covered by something else is left out
    // even if its ends are free.
    if (shown && slider_at(world, shown->center()) == slider) s.sliders.push_back(slider);
  }
  for (DragArea* area : world.find_components<DragArea>()) {
    if (!area->is_live()) continue;
    const UiRect* rect = area->component<UiRect>();
    std::optional<ScreenRect> shown = rect ? shown_rect(world, *rect) : std::nullopt;
    if (!shown || !overlaps_screen(*shown)) continue;
    // Free somewhere on a coarse grid of the area.
    bool free = false;
    // Nine by nine points, edges included, stopping at the first hit. In an area 800 pixels wide
    // they lie 100 apart, so a narrower gap between covering controls can go unseen.
    for (int i = 0; i <= 8 && !free; ++i)
      for (int j = 0; j <= 8 && !free; ++j)
        free = drag_area_at(world, shown->min + shown->size() * glm::vec2(i, j) / 8.0f) == area;
    if (free) s.areas.push_back(area);
  }
}

void survey_world(const World& world, Survey& s) {
  const Camera* camera = Camera::main_camera();
  // Without a main camera there is no eye to measure from, so the world adds nothing and only the
  // interface is surveyed.
  if (!camera) return;
  const glm::vec3 eye = camera->transform().position();
  world.for_each_in_scene_order(
      [&](SceneObject& o) {
        if (!has_live_collider(o)) return;
        const Aabb box = collider_bounds(o);
        if (box.is_empty()) return;
        // A tagged object among eight untagged ones is drawn 8 times in 16.
        const int weight = o.tag().empty() ? 1 : kTaggedWeight;
        const float side = longest_side(box);
        const float distance = glm::length(box.center() - eye);
        // Distance runs from the eye to the middle of the box, not to its surface. Anything
        // centred within 0.3 of the eye is no walk target.
        if (s.mode == Survey::Mode::Walking && side < kLargestWalkTarget && distance > 0.3f)
          s.walk_targets.push_back({&o, weight});
        if (s.mode == Survey::Mode::RepairView && side < kLargestSteerTarget &&
            distance < kSteerReach)
          s.steer_targets.push_back({&o, weight});
        // Comes after the target lists on purpose: an object that answers no press can still be
        // walked or steered to.
        if (!answers_presses(o)) return;
        std::optional<ScreenRect> seen = seen_rect(*camera, box);
        if (!seen || !overlaps_screen(*seen)) return;
        if (ScreenSpot spot = object_spot(world, *camera, o); spot.point)
          s.answering.push_back({*spot.point, &o});
      },
      false);
}

// The steps were noted from the object upward, while a path reads downward, hence the reverse
// order: steps 2, 0 give .child[0].child[2].
std::string child_steps(const std::vector<std::size_t>& steps) {
  std::string text;
  for (auto k = steps.rbegin(); k != steps.rend(); ++k)
    text += ".child[" + std::to_string(*k) + "]";
  return text;
}

// `Class#N` of a component on the object, as a script's path counts them: live ones of that
// class or a subclass, in scene order.
std::optional<std::string> component_root(const World& world, const Component& c) {
  const ClassInfo& cls = c.class_info();
  // The path holds only the class name, so that name must lead back to this very class in the
  // registry; otherwise the component can't serve as a root.
  if (ClassRegistry::find(cls.name) != &cls || c.is_destroying()) return std::nullopt;
  std::size_t index = 0;
  bool found = false;
  world.for_each_in_scene_order([&](SceneObject& other) {
    for (const auto& k : other.components()) {
      // Once the component is found the rest is skipped, since the walk itself goes on to the end.
      // With two matching components before it, the index is 2.
      if (found || !k->class_info().is_a(cls) || k->is_destroying()) continue;
      if (k.get() == &c)
        found = true;
      else
        ++index;
    }
  });
  if (!found) return std::nullopt;
  return cls.name + "#" + std::to_string(index);
}

// Walks up from the object to the nearest ancestor that `root` names, noting the child steps.
template <class Root>
std::optional<std::string> path_up(const SceneObject& object, Root root) {
  std::vector<std::size_t> steps;
  for (const SceneObject* o = &object;;) {
    // The object itself is tried first, with no steps noted, so it needs no child part when it can
    // be named directly.
    if (std::optional<std::string> text = root(*o)) return *text + child_steps(steps);
    const Transform* parent = o->transform().parent();
    if (!parent) return std::nullopt;
    // Counts the position among the parent's children. The loop has no other end, so it relies on
    // the parent listing this transform.
    std::size_t index = 0;
    while (parent->child(index) != &o->transform()) ++index;
    steps.push_back(index);
    o = &parent->object();
  }
}

}  // namespace

std::string Survey::screen_name() const {
  switch (mode) {
    case Mode::Walking:
      return scene + " (walking)";
    case Mode::RepairView:
      return scene + " (repair view)";
    case Mode::Other:
      break;
  }
  return scene;
}

// Goes by the callbacks the component's class declares, not by whether the component is enabled.
bool answers_presses(const SceneObject& object) {
  for (const auto& c : object.components())
    if (c->class_info().callbacks & kHasPointer) return true;
  return false;
}

Survey survey_screen(Engine& engine, const RunnerHooks& hooks) {
  Survey s;
  World& world = engine.world();
  if (SceneInfo* scene = world.scene(world.active_scene())) s.scene = scene->name;
  WalkControls walk;
  SteerControls steer;
  // Walking is asked first and wins if both would answer. Only the result code is used; the
  // controls filled in are dropped. A hook that is not set counts as a no.
  if (hooks.walk_controls && hooks.walk_controls(engine, walk).code == HookResult::Code::Ok)
    s.mode = Survey::Mode::Walking;
  else if (hooks.steer_controls && hooks.steer_controls(engine, steer).code == HookResult::Code::Ok)
    s.mode = Survey::Mode::RepairView;
  // Whether a hook is set decides if MonkeyHand::next may draw the matching action.
  s.can_background = static_cast<bool>(hooks.app_state);
  s.can_answer_ads = static_cast<bool>(hooks.ads_config);
  s.can_answer_share = static_cast<bool>(hooks.share_config);
  survey_interface(world, s);
  survey_world(world, s);
  return s;
}

// Prefers a name, on the object or any ancestor, over a component. A name serves only on the first
// object in scene order that bears it and is not being destroyed. If a second Crate is child 3 of
// the only Room, the path starts at Room and adds .child[3]. Empty when neither way finds a root,
// so callers need a fallback.
std::optional<std::string> object_path_text(const World& world, const SceneObject& object) {
  std::optional<std::string> by_name = path_up(object, [&](const SceneObject& o) {
    const SceneObject* first = nullptr;
    world.for_each_in_scene_order([&](SceneObject& other) {
      if (!first && !other.is_destroying() && other.name() == o.name()) first = &other;
    });
    return first == &o ? std::optional<std::string>("object " + quote(o.name())) : std::nullopt;
  });
  if (by_name) return by_name;
  // A copy made as the game runs shares its name with what it was copied from: it is reached
  // through a component on it or above it.
  return path_up(object, [&](const SceneObject& o) -> std::optional<std::string> {
    for (const auto& c : o.components())
      if (std::optional<std::string> text = component_root(world, *c)) return text;
    return std::nullopt;
  });
}

}  // namespace vx::driver
