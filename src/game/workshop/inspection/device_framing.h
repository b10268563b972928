#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace vx {
class SceneObject;
}

// On the inspection camera: when a device is placed, the camera comes as close along its line of
// sight as lets the whole device sit in the room the repair view's interface leaves free in the
// middle of the screen, so that no panel covers it and a small device is not a speck. The
// covered strips are authored in reference pixels (see vx::Canvas) and scale with the interface.
class DeviceFraming : public vx::Component {
  VX_CLASS(DeviceFraming, vx::Component)

 public:
  float Left = 0;  // reference pixels of interface along the left edge of the screen
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
  float Air = 0.05f;  // room left around the device, a share of its size on screen

  // The part of the screen the interface leaves free, at this screen size (pixels from the
  // bottom-left corner, as vx::ScreenRect).
  vx::ScreenRect free_area(glm::vec2 screen) const;
  // Puts the camera, with its authored lens, where it frames the device as it stands now: first
  // across its line of sight as the pan moves it (by no more than the pan allows, from `least`
  // to `most`, across and along world z) so that the crosshair is on the middle of the device, then
  // back or forward along its line of sight. Returns where that line of sight would have put it
  // unshifted, the place the pan is bounded about.
  glm::vec3 Frame(const vx::SceneObject& device, glm::vec2 least, glm::vec2 most);

 private:
  bool has_home_ = false;  // the authored place and lens, taken before the first framing
  glm::vec3 home_{0.0f};
  glm::quat home_rotation_{1, 0, 0, 0};
  float home_lens_ = 0;
};

// How far to move a camera back along its line of sight (negative: forward) for every point (in
// its view space: +z forward, +y up, +x right) to be seen inside `area` of a screen of size
// `screen`, the camera looking through the screen's middle with a vertical field of view of
// `lens` degrees; 0 when there is no point or the area does not hold the middle.
float framing_distance(const std::vector<glm::vec3>& view_points, const vx::ScreenRect& area,
                       glm::vec2 screen, float lens);
