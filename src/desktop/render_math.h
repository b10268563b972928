#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/geometry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace vx {
class World;
}

namespace vx::desktop {

// The renderer's pure parts, kept apart from OpenGL so that they can be checked without a context.

// Clip coordinates of a world point as the camera sees it: OpenGL's convention (x right, y up,
// z in [-1, 1] from near to far).
glm::mat4 view_projection(const glm::mat4& projection, const glm::mat4& world_to_view);

// Our meshes wind front faces clockwise as seen from outside; after the projection they still
// appear clockwise on screen, so OpenGL must be told that clockwise faces are the front ones.
inline constexpr bool kFrontFacesClockwise = true;

bool is_transparent(const MeshDraw& draw);
// True when no corner of the box lies on the inner side of one of the view's six planes, so
// nothing of what it bounds can show. Boxes that straddle a plane are kept.
bool outside_view(const Aabb& local_bounds, const glm::mat4& clip_from_local);
// Opaque draws nearest the eye first, so that what they hide costs no shading; transparent ones
// after them, farthest first, so that each blends over what is behind it. Distances are of the
// objects' origins; ties keep scene order.
void sort_for_drawing(std::vector<MeshDraw>& draws, glm::vec3 eye);

// A corner of an interface triangle: screen pixels and texture coordinates with v = 0 at the top
// row of the picture (sprites store rows from the top).
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
};

// The triangles that show an image in its rectangle: two for a simple or horizontally or
// vertically filled image, a fan for a radial fill (clockwise from the top); none when nothing
// shows.
std::vector<UiVertex> image_triangles(const ScreenRect& rect, ImageType type, FillMethod method,
                                      float fill);
std::vector<UiVertex> quad_triangles(const ScreenRect& rect);

// The light added to a mesh that is aimed at: a warm glow that breathes about twice a second,
// never quite gone, so that it reads as "this one" on any material.
glm::vec3 highlight_glow(float highlight, double seconds);

}  // namespace vx::desktop
