#pragma once

#include <glm/glm.hpp>

#include "platform/core/geometry.h"
#include "platform/render/light.h"

namespace vx::desktop {

// Where a light's shadow map sees the world: OpenGL clip coordinates from world points, for the
// depth pass and for looking the map up (shadow_lookup). A directional light sees the box of the
// shadow casters along its direction, squarely; a spot light sees its cone out to its range.
glm::mat4 shadow_clip_from_world(const LightDraw& light, const Aabb& casters);

// Clip coordinates to the map's texture coordinates and depth (0..1).
glm::mat4 shadow_lookup(const glm::mat4& shadow_clip_from_world);

}  // namespace vx::desktop
