#include "game/workshop/inspection/device_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/geometry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"

using namespace vx;

VX_DEFINE_CLASS(DeviceFraming)
void DeviceFraming::describe(ClassBuilder<DeviceFraming>& b) {
  b.field(VX_MEMBER(Left))
      .within(0, Canvas::kReferenceWidth)
      .field(VX_MEMBER(Right))
      .within(0, Canvas::kReferenceWidth)
      .field(VX_MEMBER(Top))
      .within(0, Canvas::kReferenceHeight)
      .field(VX_MEMBER(Bottom))
      .within(0, Canvas::kReferenceHeight)
      .field(VX_MEMBER(Air))
      .within(0, 1);
}

namespace {

// Every vertex the device draws, in the camera's view space. Hidden pieces (the tools waiting on
// a screw) do not count.
void collect(const Transform& t, const glm::mat4& to_view, std::vector<glm::vec3>& out) {
  if (!t.object().active_flag()) return;
  if (const auto* r = t.object().component<MeshRenderer>(); r && r->mesh) {
    const glm::mat4 m = to_view * t.local_to_world();
    for (const glm::vec3& p : r->mesh->positions) out.push_back(glm::vec3(m * glm::vec4(p, 1)));
  }
  for (const Transform* child : t.children()) collect(*child, to_view, out);
}

}  // namespace

ScreenRect DeviceFraming::free_area(glm::vec2 screen) const {
  const float s = Canvas::scale_for(screen);
  return {{Left * s, Bottom * s}, {screen.x - Right * s, screen.y - Top * s}};
}

float framing_distance(const std::vector<glm::vec3>& view_points, const ScreenRect& area,
                       glm::vec2 screen, float lens) {
  const glm::vec2 middle = screen / 2.0f;
  if (!(middle.y > 0) || view_points.empty()) return 0;
  // Each side's room as a slope of the line of sight: a point at x, z lands on screen
  // (x / z) / tan(lens / 2) half-heights from the middle.
  const float t = std::tan(glm::radians(lens / 2)) / middle.y;
  const float left = (middle.x - area.min.x) * t, right = (area.max.x - middle.x) * t;
  const float below = (middle.y - area.min.y) * t, above = (area.max.y - middle.y) * t;
  if (!(std::min({left, right, below, above}) > 0)) return 0;
  float back = -std::numeric_limits<float>::infinity();
  for (const glm::vec3& p : view_points)
    back = std::max(
        {back, p.x / right - p.z, -p.x / left - p.z, p.y / above - p.z, -p.y / below - p.z});
  return back;
}

glm::vec3 DeviceFraming::Frame(const SceneObject& device, glm::vec2 least, glm::vec2 most) {
  Transform& eye = transform();
  auto* lens = component<VirtualCamera>();
  if (!lens) return eye.position();
  if (!has_home_) {
    has_home_ = true;
    home_ = eye.position();
    home_rotation_ = eye.rotation();
    home_lens_ = lens->field_of_view;
  }
  lens->field_of_view = home_lens_;
  std::vector<glm::vec3> points;
  collect(device.transform(), glm::mat4(1.0f), points);
  if (points.empty()) return eye.position();
  // The crosshair onto the middle of the device's box: the shift across the line of sight, in
  // the plane the pan keeps to, from the device's origin to that middle.
  Aabb box = Aabb::empty();
  for (const glm::vec3& p : points) box.expand(p);
  const glm::vec3 forward = home_rotation_ * glm::vec3(0, 0, 1);
  const glm::vec3 up = home_rotation_ * glm::vec3(0, 1, 0);
  glm::vec3 shift{0.0f};
  if (std::abs(up.z) > 1e-3f) {
    const glm::vec3 off = box.center() - device.transform().position();
    const glm::vec3 across = off - forward * glm::dot(off, forward);
    shift.x = std::min(std::max(across.x, least.x), most.x);
    shift.z = std::min(std::max(across.z, least.y), most.y);
    shift.y = shift.z * up.y / up.z;
  }
  const glm::mat4 to_view =
      glm::inverse(glm::translate(glm::mat4(1.0f), home_ + shift) * glm::mat4_cast(home_rotation_));
  float nearest = std::numeric_limits<float>::infinity();
  for (glm::vec3& p : points) {
    p = glm::vec3(to_view * glm::vec4(p, 1));
    nearest = std::min(nearest, p.z);
  }
  const glm::vec2 screen = Screen::size();
  const ScreenRect area = free_area(screen);
  // The air is kept by framing into a room smaller by its share about the screen's middle.
  const glm::vec2 middle = screen / 2.0f;
  const ScreenRect inner{middle + (area.min - middle) / (1 + Air),
                         middle + (area.max - middle) / (1 + Air)};
  // Never through the device: the nearest vertex stays a few centimetres ahead.
  const float d = std::max(framing_distance(points, inner, screen, home_lens_), 0.05f - nearest);
  eye.set_pose(home_ + shift - forward * d, home_rotation_);
  return home_ - forward * d;
}
