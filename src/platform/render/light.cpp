/*
 * Gathers the live lights of a world into the plain records the renderer reads, and registers the
 * fields of the two light components. build_light_list converts authored colours to linear light
 * and fills the list first; only then does choose_shadow pick the shadow's light from it, so the
 * index it returns fits that list's order.
 */
#include "platform/render/light.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace vx {

VX_DEFINE_CLASS(Light)
void Light::describe(ClassBuilder<Light>& b) {
  b.unique();
  b.field(VX_MEMBER(kind))
      .field(VX_MEMBER(color))
      .field(VX_MEMBER(intensity))
      .field(VX_MEMBER(range))
      .field(VX_MEMBER(spot_angle))
      .field(VX_MEMBER(casts_shadow));
}

VX_DEFINE_CLASS(AmbientLight)
void AmbientLight::describe(ClassBuilder<AmbientLight>& b) {
  b.unique();
  b.field(VX_MEMBER(sky_color)).field(VX_MEMBER(ground_color)).field(VX_MEMBER(intensity));
}

namespace {

// The sRGB decoding curve: a straight line near black and a power above it, so 0.5 becomes about
// 0.214. Channels are clamped first, so only the intensity can take a light's colour above 1.
float linear_channel(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

int choose_shadow(const std::vector<LightDraw>& lights, glm::vec3 eye) {
  int best = -1;
  float nearest = 0;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const LightDraw& l = lights[i];
    if (!l.casts_shadow || l.kind == LightKind::Directional) continue;
    const float d = glm::distance(l.position, eye);
    if (d <= l.range && (best < 0 || d < nearest)) {
      best = static_cast<int>(i);
      nearest = d;
    }
  }
  // A spot or point light in reach wins over any directional one, however bright. Past this line
  // best is still -1, so the loop below compares directional lights only with each other, and the
  // earlier one wins a tie.
  if (best >= 0) return best;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const LightDraw& l = lights[i];
    if (l.casts_shadow && l.kind == LightKind::Directional &&
        (best < 0 ||
         brightness(l.color) > brightness(lights[static_cast<std::size_t>(best)].color)))
      best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

glm::vec3 linear_rgb(Color c) {
  return {linear_channel(c.r), linear_channel(c.g), linear_channel(c.b)};
}

float brightness(glm::vec3 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

LightList build_light_list(const World& world, glm::vec3 eye) {
  LightList out;
  for (Light* l : world.find_components<Light>()) {
    if (!l->is_live() || l->intensity <= 0) continue;
    const Transform& t = l->transform();
    LightDraw d;
    d.kind = l->kind;
    d.color = linear_rgb(l->color) * l->intensity;
    d.position = t.position();
    d.direction = glm::normalize(t.forward());
    d.range = std::max(l->range, 0.01f);
    // The angle is authored across the whole cone, so 60 degrees gives a half angle of 30 and a
    // cosine of about 0.866. The clamp keeps the half angle from 0.5 to 89.5 degrees, where the
    // cosine stays above zero.
    const float half = glm::radians(std::clamp(l->spot_angle, 1.0f, 179.0f) * 0.5f);
    d.cos_half_angle = std::cos(half);
    d.casts_shadow = l->casts_shadow;
    out.lights.push_back(d);
  }
  out.shadow = choose_shadow(out.lights, eye);
  for (AmbientLight* a : world.find_components<AmbientLight>()) {
    if (!a->is_live()) continue;
    out.sky = linear_rgb(a->sky_color) * a->intensity;
    out.ground = linear_rgb(a->ground_color) * a->intensity;
    out.any_ambient = true;
    break;
  }
  return out;
}

}  // namespace vx
