/*
 * Turns world points into screen pixels and back, and pixels into rays, from the position and
 * rotation of the camera's object. On the way out, to_screen applies world_to_view and then
 * projection; on the way back, from_screen and screen_ray rely on view_point, which undoes the
 * projection by trigonometry instead of a matrix, so a change to one side must be matched in the
 * other. Cameras enter a list kept per engine while enabled, and main_camera searches it.
 */
#include "platform/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/fault.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

// OpenGL looks down -z of a right-handed view space, we look down +z: mirroring z converts one
// into the other, and this is the only place that knows.
glm::mat4 gl_clip_from_our_view(const glm::mat4& gl_projection) {
  // The mirror is the right-hand factor, so it acts before the projection: a point at z = 5
  // reaches it as z = -5, which a perspective projection turns into a clip w of +5.
  return gl_projection * glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}

}  // namespace

VX_DEFINE_CLASS(Camera)
void Camera::describe(ClassBuilder<Camera>& b) {
  b.unique();
  b.field(VX_MEMBER(field_of_view))
      .field(VX_MEMBER(orthographic))
      .field(VX_MEMBER(orthographic_size))
      .field(VX_MEMBER(near_plane))
      .field(VX_MEMBER(far_plane))
      .field(VX_MEMBER(is_main));
}

namespace {
// A run's live cameras in the order they went live; there are a handful at most.
struct LiveCameras {
  std::vector<Camera*> list;
};
}  // namespace

void Camera::on_enable() { engine().state<LiveCameras>().list.push_back(this); }

// The list holds raw pointers, so a camera has to leave it here before it goes away. std::erase
// keeps the order of the rest, on which main_camera's choice rests.
void Camera::on_disable() { std::erase(engine().state<LiveCameras>().list, this); }

Ray Camera::main_forward_ray() {
  Camera* camera = main_camera();
  if (!camera) fault("no main camera");
  const Transform& view = camera->transform();
  return {view.position(), view.forward()};
}

Camera* Camera::main_camera() {
  Engine* e = Engine::current_or_null();
  return e ? main_camera(*e) : nullptr;
}

Camera* Camera::main_camera(Engine& engine) {
  // is_main is read at each call, so setting it takes effect at once; a camera disabled and
  // enabled again has moved to the back.
  for (Camera* c : engine.state<LiveCameras>().list)
    if (c->is_main) return c;
  return nullptr;
}

float Camera::aspect() const {
  const glm::vec2 s = Input::screen_size();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

glm::mat4 Camera::world_to_view() const {
  const Transform& t = transform();
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projection() const {
  if (orthographic) {
    const float h = orthographic_size;
    const float w = h * aspect();
    return gl_clip_from_our_view(glm::orthoRH_NO(-w, w, -h, h, near_plane, far_plane));
  }
  return gl_clip_from_our_view(
      glm::perspectiveRH_NO(glm::radians(field_of_view), aspect(), near_plane, far_plane));
}

glm::vec3 Camera::to_screen(const glm::vec3& world) const {
  const glm::vec4 view = world_to_view() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projection() * view;
  const glm::vec2 size = Input::screen_size();
  // A point on the camera plane has no projection; keep it finite rather than dividing by zero.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  // Maps -1..1 to 0..size: on a screen 800 wide, ndc.x = 0.5 gives 600. The z is the view depth,
  // not the clip depth, so from_screen can take the result back.
  return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, view.z};
}

glm::vec3 Camera::view_point(glm::vec2 screen, float z) const {
  const glm::vec2 size = Input::screen_size();
  const glm::vec2 ndc{size.x > 0 ? screen.x / size.x * 2.0f - 1.0f : 0.0f,
                      size.y > 0 ? screen.y / size.y * 2.0f - 1.0f : 0.0f};
  // Half the view's height at depth z: with 60 degrees and z = 10 it is tan(30°) * 10, about 5.77,
  // while an orthographic view is equally high at every depth.
  const float half_h =
      orthographic ? orthographic_size : std::tan(glm::radians(field_of_view) * 0.5f) * z;
  return {ndc.x * half_h * aspect(), ndc.y * half_h, z};
}

glm::vec3 Camera::from_screen(const glm::vec3& screen) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * view_point(glm::vec2(screen), screen.z);
}

Ray Camera::screen_ray(glm::vec2 screen) const {
  const Transform& t = transform();
  const glm::vec3 origin = from_screen({screen, near_plane});
  if (orthographic) return {origin, t.forward()};
  const glm::vec3 d = origin - t.position();
  // In perspective the ray points from the eye through the near-plane point, yet starts at that
  // point, so distances along it count from there. With a near plane of 0 both points coincide and
  // forward stands in.
  const float len = glm::length(d);
  return {origin, len > 0 ? d / len : t.forward()};
}

}  // namespace vx
