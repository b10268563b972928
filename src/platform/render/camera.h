#pragma once

#include <glm/glm.hpp>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace vx {

// A view of the scene from its object's position and rotation (scale is ignored). View space is
// ours: +z forward, +y up, +x right. Screen points are pixels from the bottom-left corner of the
// screen (Input::screen_size), with z the distance in front of the camera.
class Camera final : public Component {
  VX_CLASS(Camera, Component)

 public:
  float field_of_view = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographic_size = 5;  // half the view's height, metres
  float near_plane = 0.3f;
  float far_plane = 1000;
  // The view the player sees: the interface's pointer rays and the look rays start here.
  bool is_main = false;

  // The main camera of the running engine: of the live cameras marked is_main, the one that went
  // live first. Known without walking the scene (cameras are few and say when they go live).
  static Camera* main_camera();
  static Camera* main_camera(Engine& engine);
  // The ray from the main camera's position along its forward direction (the centre of the
  // view); a fault when there is no main camera.
  static Ray main_forward_ray();

  float aspect() const;
  glm::mat4 world_to_view() const;
  // OpenGL clip coordinates from our view space (x, y, z in [-1, 1] inside the frustum).
  glm::mat4 projection() const;
  glm::vec3 to_screen(const glm::vec3& world) const;
  glm::vec3 from_screen(const glm::vec3& screen) const;
  // From the near plane through the screen point.
  Ray screen_ray(glm::vec2 screen) const;

  void on_enable() override;
  void on_disable() override;

 private:
  // The view-space point at depth z seen at the screen point.
  glm::vec3 view_point(glm::vec2 screen, float z) const;
};

}  // namespace vx
