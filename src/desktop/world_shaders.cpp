/*
 * Builds the world's GLSL by joining snippets, so that each variant computes just what its key
 * asks for. Ambient and fill light are worked out per vertex and interpolated, the key light with
 * its shadow and glint per pixel. The snippets share local names such as world, n, lift, tex,
 * base, lit and diffuse, so each must come after the one that declares what it uses. The heads
 * open main and the tails close it.
 */
#include "desktop/world_shaders.h"

namespace vx::desktop {
namespace {

// In falloff, a distance of 5 with a range of 10 gives x = 0.5, a window of 0.9375 and a result of
// 0.879 / 26, about 0.034. The array length of 7 has to cover kMaxFillLights, since the generated
// code indexes up to that count.
constexpr const char* kVertexHead = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_clip_from_local;
uniform mat4 u_world_from_local;
uniform mat3 u_normal_to_world;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_eye;
uniform vec3 u_key_position;
uniform mat4 u_shadow_from_world;
uniform float u_shadow_lift;       // how far a surface is lifted off its shadow, a metre away
uniform vec4 u_fill_position[7];   // w: 0 directional, 1 spot, 2 point
uniform vec4 u_fill_direction[7];  // w: the cosine of the cone's edge
uniform vec4 u_fill_color[7];      // w: the range
out vec3 v_normal;
out vec2 v_uv;
out vec3 v_fill;
out vec3 v_to_key;   // to the key light (spot), unnormalised: exact when interpolated
out vec3 v_to_eye;   // unnormalised, for the glint
out vec4 v_shadow;   // the map's coordinates, divided per pixel

// Fades to nothing at the range, and with the square of the distance before that, but never
// above the light's own colour up close.
float falloff(float distance_to_light, float range) {
  float x = distance_to_light / range;
  float window = clamp(1.0 - x * x * x * x, 0.0, 1.0);
  return window * window / (1.0 + distance_to_light * distance_to_light);
}

vec3 fill_light(vec4 pos, vec4 dir, vec4 col, vec3 world, vec3 n) {
  vec3 to_light = -dir.xyz;
  float fade = 1.0;
  if (pos.w > 0.5) {
    vec3 d = pos.xyz - world;
    float distance_to_light = length(d);
    to_light = d / max(distance_to_light, 1e-4);
    fade = falloff(distance_to_light, col.w);
    if (pos.w < 1.5) fade *= smoothstep(dir.w, mix(dir.w, 1.0, 0.35), dot(-to_light, dir.xyz));
  }
  return col.rgb * (max(dot(n, to_light), 0.0) * fade);
}

void main() {
  vec3 world = (u_world_from_local * vec4(a_position, 1.0)).xyz;
  v_normal = u_normal_to_world * a_normal;
  v_uv = a_uv;
  vec3 n = normalize(v_normal);
  v_to_key = u_key_position - world;
  v_to_eye = u_eye - world;
)";

// Lifted off its own surface by about a texel's width where it lies (wider farther from a spot,
// whose texels widen with the distance), so that a surface never shadows itself in stripes.
constexpr const char* kVertexShadow = R"(
  v_shadow = u_shadow_from_world * vec4(world + n * lift, 1.0);
)";

// Facing straight up takes the sky colour, straight down the ground's, and a wall an even mix.
// This assigns v_fill, so it must come before the fill lights, which add to it.
constexpr const char* kVertexFill = R"(
  v_fill = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
)";

constexpr const char* kVertexTail = R"(
  gl_Position = u_clip_from_local * vec4(a_position, 1.0);
}
)";

// The three weights in to_srgb add up to 1, so black stays 0 and white stays 1.
constexpr const char* kFragmentHead = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_fill;
in vec3 v_to_key;
in vec3 v_to_eye;
in vec4 v_shadow;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_glint;          // the glint's strength, its shininess's normalisation included
uniform float u_shininess;
uniform vec2 u_tiling;
uniform sampler2D u_texture;
uniform vec3 u_key_direction;   // where the light goes
uniform vec4 u_key_color;       // w: one over the range's square
uniform vec2 u_key_cos;         // spot: the cosines of the cone's edge and of its full light
uniform sampler2DShadow u_shadow_map;
uniform vec3 u_highlight;       // the glow of what the aim is on, over the finished colour
out vec4 o_color;

// sRGB's curve from three square roots (within half a percent), cheaper than its power.
vec3 to_srgb(vec3 c) {
  vec3 s1 = sqrt(clamp(c, 0.0, 1.0));
  vec3 s2 = sqrt(s1);
  vec3 s3 = sqrt(s2);
  return 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3;
}

// Interleaved gradient noise: a different offset for each pixel, without a texture.
float dither(vec2 pixel) {
  return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))) - 0.5;
}

void main() {
)";

// The vertical coordinate is turned over before tiling: v = 0.25 with a tiling of 2 samples at
// 1.5.
constexpr const char* kFragmentTexture = R"(
  vec4 tex = texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y) * u_tiling);
)";

constexpr const char* kFragmentBase = R"(
  vec4 base = u_color * tex;
  vec3 lit = base.rgb * v_fill;
)";

// This and the spot's snippet both declare n, to_light and diffuse, the names that the shadow,
// light and glint parts read, so one can replace the other.
constexpr const char* kKeyDirectional = R"(
  vec3 n = normalize(v_normal);
  vec3 to_light = -u_key_direction;
  float diffuse = max(dot(n, to_light), 0.0);
)";

// The falloff of the vertex shader's, from the squared distance: no square root but the one
// that normalises.
constexpr const char* kKeySpot = R"(
  vec3 n = normalize(v_normal);
  float d2 = dot(v_to_key, v_to_key);
  vec3 to_light = v_to_key * inversesqrt(max(d2, 1e-8));
  float x2 = d2 * u_key_color.w;
  float window = clamp(1.0 - x2 * x2, 0.0, 1.0);
  float diffuse = max(dot(n, to_light), 0.0) * window * window / (1.0 + d2)
                * smoothstep(u_key_cos.x, u_key_cos.y, dot(-to_light, u_key_direction));
)";

// One look: the driver blends the four nearest texels' tests, which softens the edge.
constexpr const char* kKeyShadow = R"(
  diffuse *= textureProj(u_shadow_map, v_shadow);
)";

// Comes after the shadow has scaled diffuse, so a shadowed pixel loses the key light and its glint
// but keeps the fill.
constexpr const char* kKeyLight = R"(
  lit += base.rgb * diffuse * u_key_color.rgb;
)";

// The glint without a power: Schlick's x / (k - k x + x) stands in for x to the k.
constexpr const char* kKeyGlint = R"(
  vec3 half_way = normalize(to_light + normalize(v_to_eye));
  float nh = max(dot(n, half_way), 0.0);
  float glint = u_glint * nh / (u_shininess - u_shininess * nh + nh);
  lit += glint * diffuse * u_key_color.rgb;
)";

// Emission is added after all lighting, so no shadow darkens it. The noise spans one step of an
// 8-bit channel, half up and half down, which breaks up bands in smooth gradients.
constexpr const char* kFragmentTail = R"(
  lit += u_emission * tex.rgb;
  o_color = vec4(to_srgb(lit) + u_highlight + dither(gl_FragCoord.xy) / 255.0, base.a);
}
)";

}  // namespace

std::string world_vertex_shader(const WorldShaderKey& key) {
  std::string s = kVertexHead;
  if (key.shadow) {
    // A spot's texel width was measured at distance 1 and grows with the distance to the light; a
    // directional light's is the same everywhere.
    s += key.key == WorldShaderKey::Key::Spot ? "  float lift = u_shadow_lift * length(v_to_key);\n"
                                              : "  float lift = u_shadow_lift;\n";
    s += kVertexShadow;
  }
  s += kVertexFill;
  // Constant indices only: a software renderer reads a uniform array indexed by a variable
  // slowly.
  for (int i = 0; i < key.fill_lights && i < kMaxFillLights; ++i) {
    // Two fill lights add two calls, with indices 0 and 1; none leaves the ambient mix alone.
    const std::string k = std::to_string(i);
    s += "  v_fill += fill_light(u_fill_position[" + k + "], u_fill_direction[" + k +
         "], u_fill_color[" + k + "], world, n);\n";
  }
  return s + kVertexTail;
}

std::string world_fragment_shader(const WorldShaderKey& key) {
  std::string s = kFragmentHead;
  // Without a texture a white constant takes its name, so the later snippets work unchanged.
  s += key.textured ? kFragmentTexture : "  const vec4 tex = vec4(1.0);\n";
  s += kFragmentBase;
  // Without a key light the shadow and glint flags have no effect, and the surface shows fill
  // light and emission.
  if (key.key != WorldShaderKey::Key::None) {
    s += key.key == WorldShaderKey::Key::Spot ? kKeySpot : kKeyDirectional;
    if (key.shadow) s += kKeyShadow;
    s += kKeyLight;
    // Must stay after the key snippet and the shadow, as it uses to_light, n and the shadowed
    // diffuse.
    if (key.glint) s += kKeyGlint;
  }
  return s + kFragmentTail;
}

}  // namespace vx::desktop
