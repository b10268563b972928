#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"

namespace vx {

class World;

// Directional: parallel rays along its object's forward (+z) direction, everywhere (the sun
// through a window). Spot: from its object's position, along forward, inside a cone of
// spot_angle degrees (a desk lamp). Point: from its position every way (a bulb).
enum class LightKind { Directional, Spot, Point };
VX_ENUM_NAMES(LightKind, {LightKind::Directional, "Directional"}, {LightKind::Spot, "Spot"},
              {LightKind::Point, "Point"})

// A light while enabled. Colours are as authored (sRGB); intensity scales them. Spot and point
// lights fade out to nothing at `range` metres. A light that casts a shadow may be the one the
// view's shadow comes from (see build_light_list).
class Light final : public Component {
  VX_CLASS(Light, Component)

 public:
  LightKind kind = LightKind::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;       // metres, spot and point
  float spot_angle = 60;  // degrees across the cone, spot
  bool casts_shadow = false;
};

// The light from all around that no light of the scene gives: from the sky above, from the
// ground below, blended by how a surface faces. The first live one lights the scene.
class AmbientLight final : public Component {
  VX_CLASS(AmbientLight, Component)

 public:
  Color sky_color{0.55f, 0.6f, 0.68f, 1};
  Color ground_color{0.3f, 0.26f, 0.22f, 1};
  float intensity = 1;
};

// One light as the renderer needs it this frame, in the world.
struct LightDraw {
  LightKind kind = LightKind::Directional;
  glm::vec3 color{1.0f};  // linear, times the intensity
  glm::vec3 position{0.0f};
  glm::vec3 direction{0, 0, 1};  // where the light goes (its object's forward)
  float range = 10;
  float cos_half_angle = 0.5f;  // spot: the cone's edge
  bool casts_shadow = false;
};

struct LightList {
  std::vector<LightDraw> lights;  // in scene order
  // The index in `lights` of the light whose shadow the view shows, or -1: of the spot and
  // point lights casting shadows whose range holds the eye, the nearest (the lamp over the
  // table one bends over); else the brightest directional light casting shadows.
  int shadow = -1;
  glm::vec3 sky{0.0f}, ground{0.0f};  // linear
  bool any_ambient = false;
};

// Every live light and the first live ambient light of the loaded scenes, seen from `eye`.
LightList build_light_list(const World& world, glm::vec3 eye);

// A colour as authored (sRGB) in linear light, which lighting adds and multiplies.
glm::vec3 linear_rgb(Color c);

// How bright a linear colour looks (its luminance), for choosing between lights.
float brightness(glm::vec3 linear);

}  // namespace vx
