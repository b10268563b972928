#include "driver/walk.h"

#include <cmath>
#include <cstdio>
#include <deque>

#include "driver/held_drag.h"
#include "driver/player_hands.h"
#include "driver/player_sight.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace vx::driver {
namespace {

constexpr float kMaxDragPerFrame = 60;  // pixels
constexpr float kFacing = 20;           // degrees off the target within which the player walks
constexpr float kSettled = 0.3f;        // degrees of error left alone
constexpr int kStuckFrames = 30;        // frames of walking without getting anywhere
constexpr float kStuckMetres = 0.02f;
constexpr int kSidestepFrames = 30;
// Frames without getting kProgressMetres nearer the target, walking and stepping aside, after
// which the way counts as blocked.
constexpr int kNoProgressFrames = 180;
constexpr float kProgressMetres = 0.1f;
constexpr int kUnansweredDrags = 40;  // drag moves that did not turn the view at all

float yaw_of(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }
float elevation_of(glm::vec3 v) {
  return glm::degrees(std::asin(glm::clamp(glm::normalize(v).y, -1.0f, 1.0f)));
}
float wrapped(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  return (d < 0 ? d + 360.0f : d) - 180.0f;
}
glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

std::string vec_text(glm::vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

std::string metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", m);
  return text;
}

// The look gain of one axis (degrees per dragged pixel), learnt from what the drags did.
struct Gain {
  float degrees_per_pixel = 0;  // 0: not known yet
  void learn(float moved_pixels, float turned_degrees) {
    if (std::abs(moved_pixels) < 3) return;
    const float g = turned_degrees / moved_pixels;
    if (std::abs(g) < 1e-4f) return;  // at a limit, or the drag did not take
    degrees_per_pixel = degrees_per_pixel == 0 ? g : 0.5f * (degrees_per_pixel + g);
  }
  float pixels_for(float degrees) const {
    if (std::abs(degrees) < kSettled) return 0;
    if (degrees_per_pixel == 0) return degrees > 0 ? 12.0f : -12.0f;
    return glm::clamp(degrees / degrees_per_pixel, -kMaxDragPerFrame, kMaxDragPerFrame);
  }
};

class Walk {
 public:
  Walk(PlayerHands& hands, Engine& engine, SceneObject& target, const WalkControls& controls)
      : hands_(hands), engine_(engine), target_(&target), controls_(controls) {}
  HookResult run(int max_frames);

 private:
  bool on_target(const Camera& camera) const;
  std::string what_blocks(const Camera& camera) const;
  void walk_keys(bool forward, const std::string& side);
  HookResult stuck(const Camera& camera, const std::string& why,
                   const std::string& more = {}) const;

  PlayerHands& hands_;
  Engine& engine_;
  Ref<SceneObject> target_;
  const WalkControls& controls_;
  glm::vec3 aim_{0.0f};
};

bool Walk::on_target(const Camera& camera) const {
  RayHit hit;
  const Ray ray{camera.transform().position(), camera.transform().forward()};
  return Physics::cast_ray(ray, controls_.look_distance, hit) && hit.object &&
         in_subtree(*hit.object, *target_);
}

std::string Walk::what_blocks(const Camera& camera) const {
  glm::vec3 ahead = camera.transform().forward();
  ahead.y = 0;
  if (glm::length(ahead) < 1e-4f) return "something";
  ahead = glm::normalize(ahead);
  const glm::vec3 eye = camera.transform().position();
  for (float below : {0.7f, 0.0f, 1.3f}) {
    RayHit hit;
    if (Physics::cast_ray({eye - glm::vec3(0, below, 0), ahead}, 1.0f, hit) && hit.object)
      return object_name(*hit.object);
  }
  return "something";
}

void Walk::walk_keys(bool forward, const std::string& side) {
  hands_.key(controls_.forward_key, forward);
  for (const std::string* k : {&controls_.left_key, &controls_.right_key})
    hands_.key(*k, *k == side);
}

HookResult Walk::stuck(const Camera& camera, const std::string& why,
                       const std::string& more) const {
  const glm::vec3 at = camera.transform().position();
  return HookResult::failed(why + " at " + vec_text(at) + ", " +
                            metres(glm::length(flat(aim_) - flat(at))) + " from it" + more);
}

HookResult Walk::run(int max_frames) {
  SceneObject& target = *target_;
  // A handle, not a pointer: frames of the walk may load another scene and take the area away.
  const Ref<DragArea> area = controls_.look_area;
  if (!area) return HookResult::error("the game shows no look area");
  const Aabb bounds = collider_bounds(target);
  // Colliders come and go with the game's state: none is a failure, not a mistake of the script.
  if (bounds.is_empty())
    return HookResult::failed(object_name(target) + " has no enabled collider to look at");
  HeldDrag look(hands_, engine_, *area);
  if (!look.why_not().empty()) return HookResult::failed(look.why_not());
  aim_ = bounds.center();
  Gain yaw_gain, pitch_gain;
  std::deque<glm::vec2> trail;  // the player's recent places while walking
  int sidestep_left = 0, sidesteps = 0, unanswered = 0;
  float closest = INFINITY;
  int closest_frame = 0;
  glm::vec2 moved{0.0f};
  float last_yaw = 0, last_elevation = 0;
  for (int frame = 0; frame <= max_frames; ++frame) {
    const Camera* camera = Camera::main_camera();
    if (!camera) return HookResult::error("there is no main camera");
    if (!target_) return HookResult::failed(std::string("the target is gone"));
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    const float yaw = yaw_of(forward), elevation = elevation_of(forward);
    if (frame > 0) {
      // Turning about the vertical has no limit: a sideways drag that never turns the view is a
      // look area that does not work.
      const float turned = std::abs(wrapped(yaw - last_yaw));
      if (std::abs(moved.x) >= 3) unanswered = turned < 1e-3f ? unanswered + 1 : 0;
      if (unanswered > kUnansweredDrags) {
        // Letting go may click what has come up over the area and load a scene with it.
        const std::string name = object_name(area->object());
        hands_.let_go();
        hands_.frame();
        return HookResult::failed("the view does not turn under drags on " + name);
      }
      yaw_gain.learn(moved.x, wrapped(yaw - last_yaw));
      pitch_gain.learn(moved.y, elevation - last_elevation);
    }
    last_yaw = yaw;
    last_elevation = elevation;
    const float distance = glm::length(flat(aim_) - flat(eye));
    if (distance < closest - kProgressMetres) {
      closest = distance;
      closest_frame = frame;
    }
    if (on_target(*camera)) {
      const bool still = !hands_.mouse_held() && !hands_.key_held(controls_.forward_key) &&
                         !hands_.key_held(controls_.left_key) &&
                         !hands_.key_held(controls_.right_key);
      if (still) return HookResult::ok();
      hands_.let_go();
      moved = glm::vec2(0.0f);
      hands_.frame();
      continue;
    }
    if (frame == max_frames) break;
    // Turn toward the target.
    const glm::vec3 to = aim_ - eye;
    const float yaw_error = wrapped(yaw_of(to) - yaw);
    const float pitch_error = elevation_of(to) - elevation;
    const glm::vec2 wanted{yaw_gain.pixels_for(yaw_error), pitch_gain.pixels_for(pitch_error)};
    moved = wanted == glm::vec2(0.0f) && hands_.mouse_held() ? glm::vec2(0.0f) : look.step(wanted);
    // Walk once facing it; step aside for a while when the way ahead is blocked.
    const bool facing = std::abs(yaw_error) < kFacing;
    if (frame - closest_frame > kNoProgressFrames) {
      const std::string blocker = what_blocks(*camera);
      hands_.let_go();
      hands_.frame();
      return stuck(*camera, "blocked by " + blocker);
    }
    if (sidestep_left > 0) {
      --sidestep_left;
      walk_keys(false, sidesteps % 2 == 1 ? controls_.left_key : controls_.right_key);
      trail.clear();
    } else {
      walk_keys(facing, {});
      if (facing) {
        trail.push_back(flat(eye));
        if (trail.size() > kStuckFrames) trail.pop_front();
        if (trail.size() == kStuckFrames &&
            glm::length(trail.back() - trail.front()) < kStuckMetres) {
          // Alternately left and right, each pair of tries going further.
          ++sidesteps;
          sidestep_left = kSidestepFrames * ((sidesteps + 1) / 2);
          trail.clear();
        }
      } else {
        trail.clear();
      }
    }
    hands_.frame();
  }
  hands_.let_go();
  hands_.frame();
  const Camera* camera = Camera::main_camera();
  if (!camera) return HookResult::error("there is no main camera");
  if (target_ && on_target(*camera)) return HookResult::ok();
  RayHit hit;
  const bool seen =
      Physics::cast_ray({camera->transform().position(), camera->transform().forward()},
                        controls_.look_distance, hit);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g s", max_frames / 60.0);
  return stuck(*camera, std::string("out of time after ") + seconds,
               "; the look ray is on " + ray_text(hit, seen, controls_.look_distance));
}

}  // namespace

HookResult walk_to(PlayerHands& hands, Engine& engine, SceneObject& target,
                   const WalkControls& controls, int max_frames) {
  return Walk(hands, engine, target, controls).run(max_frames);
}

}  // namespace vx::driver
