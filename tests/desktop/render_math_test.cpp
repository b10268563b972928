/*
 * Checks the arithmetic that turns a scene into drawing input, on plain values with no window
 * opened. The projection and culling tests build a matrix from a Camera through view_projection,
 * then look at where points land or which boxes outside_view drops. The sorting tests reorder
 * MeshDraw lists in place for a given eye, and the image tests measure the triangles from
 * image_triangles.
 */
#include "desktop/render_math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace vx::desktop {
namespace {

// Divides by w to leave clip space, so p must not lie in the eye's own plane under perspective,
// where w is 0.
glm::vec3 ndc(const glm::mat4& clip_from_world, glm::vec3 p) {
  const glm::vec4 c = clip_from_world * glm::vec4(p, 1.0f);
  return glm::vec3(c) / c.w;
}

TEST(DesktopProjection, OurAxesLandWhereOpenGLExpectsThem) {
  Engine engine;
  SceneObject& o = engine.world().create_object("Camera");
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    // The second round finds the component the first one added, so one camera is measured in both
    // modes.
    Camera& cam = o.component<Camera>() ? *o.component<Camera>() : o.add_component<Camera>();
    cam.orthographic = ortho;
    const glm::mat4 m = view_projection(cam.projection(), cam.world_to_view());
    // +z is forward (into the screen, deeper), +x right, +y up.
    EXPECT_NEAR(ndc(m, {0, 0, 5}).x, 0, 1e-5);
    EXPECT_GT(ndc(m, {1, 0, 5}).x, 0);
    EXPECT_GT(ndc(m, {0, 1, 5}).y, 0);
    EXPECT_LT(ndc(m, {0, 0, 5}).z, ndc(m, {0, 0, 50}).z);
    EXPECT_NEAR(ndc(m, {0, 0, cam.near_plane}).z, -1, 1e-4);
    EXPECT_NEAR(ndc(m, {0, 0, cam.far_plane}).z, 1, 1e-3);
  }
}

TEST(DesktopProjection, FrontFacesStayClockwiseOnScreen) {
  Engine engine;
  SceneObject& o = engine.world().create_object("Camera");
  Camera& cam = o.add_component<Camera>();
  o.transform().set_position({0, 0, -3});
  const glm::mat4 m = view_projection(cam.projection(), cam.world_to_view());
  // A triangle facing the camera (its outward normal points to -z): a, b, c with
  // cross(b - a, c - a) = -z.
  const glm::vec3 a{0, 0, 0}, b{0, 1, 0}, c{1, 0, 0};
  ASSERT_LT(glm::cross(b - a, c - a).z, 0);
  const glm::vec2 sa(ndc(m, a)), sb(ndc(m, b)), sc(ndc(m, c));
  // Twice the triangle's area, signed: with y up, negative means clockwise. Here b lands above a
  // and c to its right; a mirrored axis in the projection would flip the sign and disagree with
  // the constant.
  const float signed_area = (sb.x - sa.x) * (sc.y - sa.y) - (sc.x - sa.x) * (sb.y - sa.y);
  EXPECT_EQ(signed_area < 0, kFrontFacesClockwise);
}

TEST(DesktopSorting, OpaqueNearestFirstTransparentFarthestFirst) {
  auto glass = std::make_shared<Material>();
  glass->transparent = true;
  auto solid = std::make_shared<Material>();
  auto at = [](const std::shared_ptr<Material>& m, float z) {
    MeshDraw d;
    // A bare pointer: glass and solid have to outlive the list.
    d.material = m.get();
    d.local_to_world = glm::translate(glm::mat4(1.0f), {0, 0, z});
    return d;
  };
  std::vector<MeshDraw> draws{at(glass, 2),   at(solid, 9), at(glass, 8),
                              at(nullptr, 1), at(glass, 5), at(solid, 3)};
  // With the eye at the origin each z is the distance. The draw without a material counts as
  // opaque, so 1, 3, 9 come first, then the glass at 8, 5, 2.
  sort_for_drawing(draws, {0, 0, 0});
  std::vector<std::pair<bool, float>> got;
  for (const MeshDraw& d : draws) got.push_back({is_transparent(d), d.local_to_world[3].z});
  const std::vector<std::pair<bool, float>> want{{false, 1}, {false, 3}, {false, 9},
                                                 {true, 8},  {true, 5},  {true, 2}};
  EXPECT_EQ(got, want);
}

TEST(DesktopSorting, DistanceIsFromTheEye) {
  auto glass = std::make_shared<Material>();
  glass->transparent = true;
  MeshDraw near, far;
  near.material = far.material = glass.get();
  near.local_to_world = glm::translate(glm::mat4(1.0f), {0, 0, 9});
  far.local_to_world = glm::translate(glm::mat4(1.0f), {0, 0, 0});
  std::vector<MeshDraw> draws{near, far};
  // From z = 10 the draw at 9 is 1 away and the one at 0 is 10 away, so the latter goes first;
  // distances from the origin would reverse them.
  sort_for_drawing(draws, {0, 0, 10});
  EXPECT_EQ(draws[0].local_to_world[3].z, 0);
}

TEST(DesktopCulling, OnlyBoxesWhollyBeyondOnePlaneAreLeftOut) {
  Engine engine;
  Camera& cam = engine.world().create_object("Camera").add_component<Camera>();
  const glm::mat4 view = view_projection(cam.projection(), cam.world_to_view());
  const Aabb unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  struct Case {
    const char* what;
    glm::vec3 at;
    bool left_out;
  } cases[] = {
      {"ahead", {0, 0, 5}, false},
      {"behind", {0, 0, -5}, true},
      {"far to the left", {-50, 0, 5}, true},
      {"across the left edge", {-2.6f, 0, 5}, false},
      {"past the far plane", {0, 0, cam.far_plane + 5}, true},
      {"around the eye", {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The matrix carries the box from its own space straight to clip space. The box around the eye
    // has corners behind it as well as ahead, and still counts as visible.
    EXPECT_EQ(outside_view(unit, view * glm::translate(glm::mat4(1.0f), c.at)), c.left_out);
  }
  EXPECT_TRUE(outside_view(Aabb::empty(), view));
}

// Absolute values make the sum independent of winding; no triangles give 0.
float area(const std::vector<UiVertex>& v) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

TEST(DesktopImages, FilledImagesCoverTheirShare) {
  const ScreenRect r{{10, 20}, {110, 70}};  // 100 × 50
  struct Case {
    ImageType type;
    FillMethod method;
    float fill;
    float area;
  };
  // A quarter of 5000 is 1250. A plain image ignores its fill of 0.2, and a fill of 3 is held to
  // the whole rectangle.
  for (const Case& c : {Case{ImageType::Plain, FillMethod::Horizontal, 0.2f, 5000},
                        Case{ImageType::Filled, FillMethod::Horizontal, 0.25f, 1250},
                        Case{ImageType::Filled, FillMethod::Horizontal, 0.0f, 0},
                        Case{ImageType::Filled, FillMethod::Horizontal, 3.0f, 5000}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.fill);
    EXPECT_NEAR(area(image_triangles(r, c.type, c.method, c.fill)), c.area, 0.5f);
  }
}

TEST(DesktopImages, TextureRowsRunFromTheTop) {
  const auto v =
      image_triangles({{0, 0}, {10, 10}}, ImageType::Filled, FillMethod::Horizontal, 0.5f);
  for (const UiVertex& x : v) {
    EXPECT_NEAR(x.uv.x, x.position.x / 10, 1e-6);  // the left half of the picture
    // Position y grows upward but v grows downward: the top edge, y = 10, takes v = 0.
    EXPECT_NEAR(x.uv.y, 1 - x.position.y / 10, 1e-6);
  }
}

}  // namespace
}  // namespace vx::desktop
