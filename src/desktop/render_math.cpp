/*
 * Computes what the renderer needs without calling OpenGL: which boxes can be seen, in what order
 * meshes are drawn, the triangles of interface images and the glow of a highlighted mesh. The
 * functions keep no state, and results depend only on the arguments.
 */
#include "desktop/render_math.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace vx::desktop {

glm::mat4 view_projection(const glm::mat4& projection, const glm::mat4& world_to_view) {
  return projection * world_to_view;
}

bool is_transparent(const MeshDraw& draw) { return draw.material && draw.material->transparent; }

// Each corner gets a bit for each plane it is beyond, and the AND keeps the planes that all of
// them are beyond. Corners with 1 and 5 leave 1, so the box is dropped; 1 and 2 leave 0, so it is
// kept. Comparing with w before any division also holds for corners behind the eye.
bool outside_view(const Aabb& b, const glm::mat4& clip_from_local) {
  if (b.is_empty()) return true;
  // Bits of the planes every corner is beyond: x < -w, x > w, y < -w, y > w, z < -w, z > w.
  unsigned beyond_all = 0x3f;
  for (int i = 0; i < 8 && beyond_all; ++i) {
    const glm::vec3 p(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                      i & 4 ? b.max.z : b.min.z);
    const glm::vec4 c = clip_from_local * glm::vec4(p, 1.0f);
    const unsigned beyond = (c.x < -c.w ? 1u : 0u) | (c.x > c.w ? 2u : 0u) |
                            (c.y < -c.w ? 4u : 0u) | (c.y > c.w ? 8u : 0u) |
                            (c.z < -c.w ? 16u : 0u) | (c.z > c.w ? 32u : 0u);
    beyond_all &= beyond;
  }
  return beyond_all != 0;
}

void sort_for_drawing(std::vector<MeshDraw>& draws, glm::vec3 eye) {
  auto first_transparent = std::stable_partition(
      draws.begin(), draws.end(), [](const MeshDraw& d) { return !is_transparent(d); });
  auto distance2 = [eye](const MeshDraw& d) {
    // The matrix's last column is its translation, the object's origin in the world.
    const glm::vec3 p(d.local_to_world[3]);
    const glm::vec3 v = p - eye;
    return glm::dot(v, v);
  };
  std::stable_sort(draws.begin(), first_transparent, [&](const MeshDraw& a, const MeshDraw& b) {
    return distance2(a) < distance2(b);
  });
  std::stable_sort(first_transparent, draws.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return distance2(a) > distance2(b);
  });
}

namespace {

// The vertex at fractions t of the rectangle, with its texture coordinates.
UiVertex at(const ScreenRect& r, glm::vec2 t) { return {r.min + r.size() * t, {t.x, 1.0f - t.y}}; }

// Position and texture coordinates are cut by the same fractions, so a partial image is cropped,
// not squeezed: filled to 0.25, a 200 pixel wide one shows its left quarter in 50 pixels.
std::vector<UiVertex> part_quad(const ScreenRect& r, glm::vec2 t0, glm::vec2 t1) {
  const UiVertex bl = at(r, t0), br = at(r, {t1.x, t0.y}), tr = at(r, t1), tl = at(r, {t0.x, t1.y});
  return {bl, br, tr, bl, tr, tl};
}

}  // namespace

std::vector<UiVertex> quad_triangles(const ScreenRect& rect) {
  return part_quad(rect, {0, 0}, {1, 1});
}

std::vector<UiVertex> image_triangles(const ScreenRect& rect, ImageType type, FillMethod method,
                                      float fill) {
  if (rect.size().x <= 0 || rect.size().y <= 0) return {};
  if (type == ImageType::Plain) return quad_triangles(rect);
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill <= 0) return {};
  (void)method;  // Horizontal, the only one
  return part_quad(rect, {0, 0}, {fill, 1});
}

glm::vec3 highlight_glow(float highlight, double seconds) {
  if (highlight <= 0) return glm::vec3(0.0f);
  // Swings between 0 and 1, 1.8 times a second; the factor below then runs from 0.6 to 1, so red
  // at full highlight moves between 0.192 and 0.32.
  const float breath = 0.5f + 0.5f * static_cast<float>(std::sin(seconds * 2.0 * 3.14159265 * 1.8));
  return glm::vec3(0.32f, 0.24f, 0.08f) * (0.6f + 0.4f * breath) * std::min(highlight, 1.0f);
}

}  // namespace vx::desktop
