#include "game/workshop/walking/first_person_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

using namespace vx;

VX_DEFINE_CLASS(FirstPersonController)
void FirstPersonController::describe(ClassBuilder<FirstPersonController>& b) {
  b.unique();
  using C = FirstPersonController;
  b.field(VX_MEMBER(eye))
      .field(VX_MEMBER(lookArea), kSerialized | kOptional)
      .field(VX_MEMBER(joystick), kSerialized | kOptional)
      .field(VX_MEMBER(joystickKnob), kSerialized | kOptional)
      .field(VX_MEMBER(moveSpeed))
      .field(VX_MEMBER(lookSpeed))
      .field(VX_MEMBER(joystickRadius))
      .field(VX_MEMBER(radius))
      .field(VX_MEMBER(height))
      .field(VX_MEMBER(eyeHeight))
      .field(VX_MEMBER(minPitch))
      .field(VX_MEMBER(maxPitch))
      .field("pitch", &C::pitch_, kRuntime)
      .field("stick", &C::stick_, kRuntime);
}

namespace {

float signed_degrees(float degrees) {
  const float d = std::fmod(degrees + 180.0f, 360.0f);
  return (d < 0 ? d + 360.0f : d) - 180.0f;
}

bool any_key(std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (Input::key_held(n)) return true;
  return false;
}

}  // namespace

void FirstPersonController::on_create() {
  eye->set_local_position({0, eyeHeight, 0});
  pitch_ = std::clamp(signed_degrees(eye->local_euler().x), minPitch, maxPitch);
  // The areas may outlive this controller or stay live while walking is off: the listeners
  // hold it by handle and act only while it is enabled.
  Ref<FirstPersonController> self(this);
  if (lookArea)
    lookArea->add_listener(DragPhase::Drag, [self](const PointerEvent& e) {
      if (self && self->is_live()) self->look(e.delta);
    });
  if (joystick)
    for (DragPhase phase : {DragPhase::Begin, DragPhase::Drag, DragPhase::End})
      joystick->add_listener(phase, [self, phase](const PointerEvent& e) {
        if (self && self->is_live()) self->on_stick(phase, e);
      });
}

void FirstPersonController::on_disable() {
  // A drag cut short by leaving walking mode must not keep the player walking afterwards.
  stick_ = glm::vec2(0.0f);
  place_knob(glm::vec2(0.0f));
}

glm::vec2 FirstPersonController::key_direction() const {
  glm::vec2 d{0.0f};
  if (!Input::any_key_held()) return d;
  if (any_key({"w", "W", "Up"})) d.y += 1;
  if (any_key({"s", "S", "Down"})) d.y -= 1;
  if (any_key({"d", "D", "Right"})) d.x += 1;
  if (any_key({"a", "A", "Left"})) d.x -= 1;
  return d;
}

void FirstPersonController::level_body() {
  // Placing the player may tilt the body to aim the view (down at the table, say): the body's
  // facing becomes the whole view, its tilt going to the eye.
  // Only a new rotation can tilt the body, so a body found level stays so until it turns.
  if (transform().rotation() == level_rotation_) return;
  const glm::vec3 body = transform().euler();
  if (std::abs(signed_degrees(body.x)) < 0.01f && std::abs(signed_degrees(body.z)) < 0.01f) {
    level_rotation_ = transform().rotation();
    return;
  }
  const glm::vec3 view = transform().forward();
  const float yaw = glm::degrees(std::atan2(view.x, view.z));
  const float horizontal = std::sqrt(view.x * view.x + view.z * view.z);
  pitch_ = std::clamp(glm::degrees(std::atan2(-view.y, horizontal)), minPitch, maxPitch);
  transform().set_euler({0, yaw, 0});
  eye->set_local_euler({pitch_, 0, 0});
}

void FirstPersonController::on_frame() {
  level_body();
  glm::vec2 d = key_direction() + stick_;
  const float length = glm::length(d);
  if (length > 1) d /= length;
  if (length < 1e-4f) return;
  const float yaw = glm::radians(transform().euler().y);
  const glm::vec3 forward{std::sin(yaw), 0, std::cos(yaw)};
  const glm::vec3 right{std::cos(yaw), 0, -std::sin(yaw)};
  move((forward * d.y + right * d.x) * (moveSpeed * GameTime::frame_time()));
}

void FirstPersonController::look(glm::vec2 pixels) {
  glm::vec3 body = transform().euler();
  transform().set_euler({0, body.y + pixels.x * lookSpeed, 0});
  pitch_ = std::clamp(pitch_ - pixels.y * lookSpeed, minPitch, maxPitch);
  eye->set_local_euler({pitch_, 0, 0});
}

float FirstPersonController::free_distance(const glm::vec3& direction, float wanted) const {
  const glm::vec3 base = transform().position();
  const glm::vec3 side{-direction.z, 0, direction.x};
  float best = wanted;
  // Knee, waist and chest height, at the centre line and at both flanks of the capsule.
  for (float h : {0.25f, 0.9f, 1.5f}) {
    if (h > height) continue;
    for (float s : {-0.8f, 0.0f, 0.8f}) {
      const glm::vec3 origin = base + glm::vec3(0, h, 0) + side * (s * radius);
      RayHit hit;
      if (Physics::cast_ray({origin, direction}, wanted + radius, hit))
        best = std::min(best, std::max(0.0f, hit.distance - radius));
    }
  }
  return best;
}

void FirstPersonController::move(glm::vec3 step) {
  // One axis at a time, so that a blocked step slides along the obstacle.
  for (int axis : {0, 2}) {
    const float amount = step[axis];
    if (std::abs(amount) < 1e-6f) continue;
    glm::vec3 direction{0.0f};
    direction[axis] = amount > 0 ? 1.0f : -1.0f;
    const float allowed = free_distance(direction, std::abs(amount));
    transform().set_position(transform().position() + direction * allowed);
  }
}

void FirstPersonController::on_stick(DragPhase phase, const PointerEvent& event) {
  glm::vec2 offset{0.0f};
  if (phase != DragPhase::End) {
    offset = event.position - event.press_position;
    const float length = glm::length(offset);
    if (length > joystickRadius) offset *= joystickRadius / length;
  }
  stick_ = joystickRadius > 0 ? offset / joystickRadius : glm::vec2(0.0f);
  place_knob(offset);
}

void FirstPersonController::place_knob(glm::vec2 offset) {
  if (joystickKnob) joystickKnob->position = offset;
}
