#include "driver/steer.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "driver/held_drag.h"
#include "driver/player_hands.h"
#include "driver/player_sight.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace vx::driver {
namespace {

constexpr float kFirstStep = 24;  // pixels
constexpr float kLongestStep = 96;
constexpr float kShortestStep = 1;
constexpr int kZooms = 4;        // zoom tries when the drags stall
constexpr float kHidden = 1000;  // the cost of a target nothing of which is in sight

class Steer {
 public:
  Steer(PlayerHands& hands, Engine& engine, SceneObject& target, const SteerControls& controls)
      : hands_(hands), engine_(engine), target_(&target), controls_(controls) {}
  HookResult run(int max_frames);

 private:
  bool aim_hit(RayHit& hit) const;
  bool on_target() const;
  float cost() const;
  // One frame of the drag; false when time is up.
  bool frame();
  // Feels for the target until it is under the aim or time is up.
  void search(HeldDrag& drag);

  PlayerHands& hands_;
  Engine& engine_;
  Ref<SceneObject> target_;
  const SteerControls& controls_;
  int frames_left_ = 0;
};

bool Steer::aim_hit(RayHit& hit) const {
  const Camera* camera = Camera::main_camera();
  if (!camera) return false;
  const Ray ray{camera->transform().position(), camera->transform().forward()};
  return Physics::cast_ray(ray, controls_.aim_distance, hit, controls_.aim_mask);
}

bool Steer::on_target() const {
  RayHit hit;
  return target_ && aim_hit(hit) && hit.object && in_subtree(*hit.object, *target_);
}

// How far the target is from being under the aim, as the eye judges it: the angle between the
// aim and the nearest point of the target in sight, or, with nothing of it in sight, more than
// any angle and the less the nearer it is to the eye (so that turning it toward the eye helps).
float Steer::cost() const {
  const Camera* camera = Camera::main_camera();
  if (!camera || !target_) return INFINITY;
  const Aabb b = collider_bounds(*target_);
  if (b.is_empty()) return INFINITY;
  const glm::vec3 eye = camera->transform().position();
  const glm::vec3 forward = camera->transform().forward();
  const glm::vec3 centre = b.center(), half = b.extents() * 0.9f;
  float best = INFINITY;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k) {
        const glm::vec3 p = centre + half * glm::vec3(i, j, k);
        const glm::vec3 to = p - eye;
        const float length = glm::length(to);
        if (length < 1e-4f || glm::dot(to, forward) <= 0) continue;
        RayHit hit;
        if (!Physics::cast_ray({eye, to / length}, length + 0.01f, hit, controls_.aim_mask) ||
            !hit.object || !in_subtree(*hit.object, *target_))
          continue;
        const float angle =
            glm::degrees(std::acos(glm::clamp(glm::dot(to / length, forward), -1.0f, 1.0f)));
        best = std::min(best, angle);
      }
  if (best < INFINITY) return best;
  return kHidden + 100.0f * glm::length(centre - eye);
}

bool Steer::frame() {
  if (frames_left_ <= 0) return false;
  --frames_left_;
  hands_.frame();
  return true;
}

void Steer::search(HeldDrag& drag) {
  const std::array<glm::vec2, 4> directions{glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1),
                                            glm::vec2(0, -1)};
  float step = kFirstStep;
  std::size_t first = 0;
  int zooms = 0;
  // Moves the drag by `by` (pressing first when it is not held) and says what it did.
  auto move = [&](glm::vec2 by, glm::vec2& made) {
    made = drag.step(by);
    while (made == glm::vec2(0.0f)) {
      if (!frame()) return false;
      made = drag.step(by);
    }
    return frame();
  };
  float now = cost();
  while (!on_target()) {
    bool better = false;
    for (std::size_t n = 0; n < directions.size() && !better; ++n) {
      const std::size_t d = (first + n) % directions.size();
      glm::vec2 made;
      if (!move(directions[d] * step, made)) return;
      if (on_target()) return;
      const float next = cost();
      if (next < now - 1e-3f) {
        now = next;
        first = d;
        better = true;
        step = std::min(step * 1.5f, kLongestStep);
      } else {
        glm::vec2 back;
        if (!move(-made, back)) return;
        now = cost();
      }
    }
    if (on_target() || frames_left_ <= 0) return;
    if (better) continue;
    step *= 0.5f;
    if (step >= kShortestStep) continue;
    // The drags stall: look closer (two fingers apart) or farther (the wheel), then go on.
    step = kFirstStep;
    if (zooms++ >= kZooms) continue;
    drag.lift();
    if (!frame()) return;
    if (zooms % 2 == 1) {
      if (frames_left_ < 12) return;
      hands_.pinch(drag.anchor(), 120, 240, 8);
      frames_left_ -= 10;
    } else {
      hands_.wheel(-1);
      if (!frame()) return;
    }
    now = cost();
  }
}

HookResult Steer::run(int max_frames) {
  DragArea* area = controls_.drag_area.get();
  if (!area) return HookResult::error("the game shows no drag area for the view");
  if (collider_bounds(*target_).is_empty())
    return HookResult::failed(object_name(*target_) + " has no enabled collider to aim at");
  HeldDrag drag(hands_, engine_, *area);
  if (!drag.why_not().empty()) return HookResult::failed(drag.why_not());
  frames_left_ = max_frames;
  for (;;) {
    search(drag);
    // Let go, and see where the aim rests then.
    drag.lift();
    hands_.frame();
    if (on_target()) return HookResult::ok();
    if (frames_left_ <= 0) break;
  }
  RayHit hit;
  const bool aimed = aim_hit(hit);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g s", max_frames / 60.0);
  return HookResult::failed(std::string("out of time after ") + seconds + " with the aim on " +
                            ray_text(hit, aimed, controls_.aim_distance));
}

}  // namespace

HookResult steer_to(PlayerHands& hands, Engine& engine, SceneObject& target,
                    const SteerControls& controls, int max_frames) {
  return Steer(hands, engine, target, controls).run(max_frames);
}

}  // namespace vx::driver
