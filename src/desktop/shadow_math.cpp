#include "desktop/shadow_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace vx::desktop {
namespace {

// An up direction for a view along `forward` that is not parallel to it.
glm::vec3 up_for(glm::vec3 forward) {
  return std::abs(forward.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
}

}  // namespace

glm::mat4 shadow_clip_from_world(const LightDraw& light, const Aabb& casters) {
  const glm::vec3 d = glm::normalize(light.direction);
  if (light.kind != LightKind::Directional) {
    const float half = std::acos(std::clamp(light.cos_half_angle, -1.0f, 1.0f));
    // A little wider than the cone, so that the map's edge never shows inside the light.
    const float fov = std::min(2.0f * half + glm::radians(4.0f), glm::radians(170.0f));
    const float far_plane = std::max(light.range, 0.1f);
    const float near_plane = std::clamp(far_plane * 0.01f, 0.02f, 0.2f);
    return glm::perspective(fov, 1.0f, near_plane, far_plane) *
           glm::lookAt(light.position, light.position + d, up_for(d));
  }
  const Aabb box = casters.is_empty() ? Aabb{glm::vec3(-1), glm::vec3(1)} : casters;
  const glm::vec3 centre = box.center();
  const float radius = std::max(glm::length(box.extents()), 0.01f);
  const glm::mat4 view = glm::lookAt(centre - d * radius, centre, up_for(d));
  // The box's corners as the light sees them, so that the map covers the casters and no more.
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                           (i & 4) ? box.max.z : box.min.z);
    const glm::vec3 v(view * glm::vec4(corner, 1.0f));
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const float margin = radius * 0.01f;
  // The view looks down -z: depths are -z.
  return glm::ortho(lo.x - margin, hi.x + margin, lo.y - margin, hi.y + margin, -hi.z - margin,
                    -lo.z + margin) *
         view;
}

glm::mat4 shadow_lookup(const glm::mat4& clip) {
  const glm::mat4 to_unit = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  return to_unit * clip;
}

}  // namespace vx::desktop
