#pragma once

#include <compare>
#include <string>

namespace vx::desktop {

// The most lights a scene is lit by: one key light per pixel, the others per vertex; lights
// beyond these are left out.
inline constexpr int kMaxFillLights = 7;

// Which world shader a draw needs. A software renderer pays for every light in every pixel,
// used or not, so each frame gets shaders made for its lights: the key light (the one with the
// shadow, else the brightest light from far away) lit per pixel, `fill_lights` lights added per
// vertex (they give no shadow and no glint), the key light's glint only on the surfaces
// that shine, and the texture read only where a material has one.
struct WorldShaderKey {
  enum class Key { None, Directional, Spot };
  Key key = Key::None;
  bool shadow = false;
  int fill_lights = 0;
  bool glint = false;
  bool textured = true;
  auto operator<=>(const WorldShaderKey&) const = default;
};

// Lighting is added up in linear light: textures are read as sRGB (the driver decodes them),
// colours arrive linear, and the sum is encoded back to sRGB for the screen with a little noise,
// so that smooth gradients show no steps. Whatever is linear across a triangle (the way to the
// key light, the shadow map's coordinates) is worked out per vertex. Bodies to follow
// glsl_header.
std::string world_vertex_shader(const WorldShaderKey& key);
std::string world_fragment_shader(const WorldShaderKey& key);

// The shadow map's pass: depth only.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_clip_from_local;
void main() { gl_Position = u_clip_from_local * vec4(a_position, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

}  // namespace vx::desktop
