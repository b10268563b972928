/*
 * Checks boxes, rays and triangles against distances worked out by hand, mostly in tables whose
 * rows carry a name, the inputs and an optional distance, where no value means a miss. One helper
 * compares such distances and attaches the row's name to a failure. Across the ray tables,
 * touching a face or an edge and lying exactly at the maximum distance count as hits, while NaN
 * input and zero directions have to give a miss, never a NaN distance.
 */
#include "platform/core/geometry.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace vx {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTolerance = 1e-4f;

// Reaches 1 from the origin on each axis, so a scale factor is directly the half size of the
// transformed box.
const Aabb kUnitBox{glm::vec3(-1.0f), glm::vec3(1.0f)};

void expect_near_vec(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Both must hit or both must miss before the values are compared. A failed ASSERT leaves only this
// helper, so the remaining rows of a table still run.
void expect_distance(const std::optional<float>& actual, std::optional<float> expected,
                     const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (expected) {
    EXPECT_FALSE(std::isnan(*actual));
    EXPECT_NEAR(*actual, *expected, kTolerance);
  }
}

TEST(Aabb, EmptyExpandAndQueries) {
  Aabb box = Aabb::empty();
  EXPECT_TRUE(box.is_empty());
  // An empty box answers zero for both, just as a point box at the origin would; only is_empty()
  // and contains() tell them apart.
  EXPECT_EQ(box.center(), glm::vec3(0.0f));
  EXPECT_EQ(box.extents(), glm::vec3(0.0f));
  EXPECT_FALSE(box.contains(glm::vec3(0.0f)));

  box.expand(glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(box.is_empty());
  // Neither the NaN point nor the empty box may change anything. The point (1, 2, 3) and the point
  // box (-1, 0, 1) alone give the result: centre (0, 1, 2) and extents of 1, which are half sizes.
  box.expand(glm::vec3(kNaN, kNaN, kNaN));
  box.expand(Aabb{glm::vec3(-1.0f, 0.0f, 1.0f), glm::vec3(-1.0f, 0.0f, 1.0f)});
  box.expand(Aabb::empty());
  EXPECT_EQ(box.min, glm::vec3(-1.0f, 0.0f, 1.0f));
  EXPECT_EQ(box.max, glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(box.center(), glm::vec3(0.0f, 1.0f, 2.0f));
  EXPECT_EQ(box.extents(), glm::vec3(1.0f, 1.0f, 1.0f));
  // Bounds are inclusive: the max corner itself is inside.
  EXPECT_TRUE(box.contains(glm::vec3(1.0f, 2.0f, 3.0f)));
  EXPECT_FALSE(box.contains(glm::vec3(1.1f, 2.0f, 3.0f)));
  EXPECT_FALSE(box.contains(glm::vec3(kNaN, 1.0f, 2.0f)));

  // NaN in one corner is enough to make a box empty. The extra parentheses keep the macro from
  // splitting its argument at the comma between the braces.
  EXPECT_TRUE((Aabb{glm::vec3(kNaN), glm::vec3(1.0f)}.is_empty()));
}

TEST(Aabb, Overlaps) {
  // Shares only the plane x = 1 with the unit box, which counts as overlapping; the next box
  // starts at 1.1 and does not.
  const Aabb touching{glm::vec3(1.0f, -1.0f, -1.0f), glm::vec3(2.0f)};
  const Aabb apart{glm::vec3(1.1f, -1.0f, -1.0f), glm::vec3(2.0f)};
  EXPECT_TRUE(overlaps(kUnitBox, touching));
  EXPECT_FALSE(overlaps(kUnitBox, apart));
  EXPECT_FALSE(overlaps(kUnitBox, Aabb::empty()));
}

TEST(TransformAabb, RotationScaleAndTranslation) {
  const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0));
  const Aabb rotated = transform_aabb(kUnitBox, turned);
  // Turned by 45 degrees about y, the corners at x and z of +-1 swing out to sqrt(2) on the axes,
  // while y keeps its extent.
  expect_near_vec(rotated.max, glm::vec3(std::sqrt(2.0f), 1.0f, std::sqrt(2.0f)));
  expect_near_vec(rotated.min, -rotated.max);

  const glm::mat4 moved =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)), glm::vec3(2, -3, 1));
  const Aabb placed = transform_aabb(kUnitBox, moved);
  // x runs from 5 - 2 to 5 + 2. The scale of -3 swaps the ends along y, so min and max have to be
  // sorted again to give -3 to 3.
  expect_near_vec(placed.min, glm::vec3(3, -3, -1));
  expect_near_vec(placed.max, glm::vec3(7, 3, 1));

  // Empty stays empty; it must not turn into a box around the translation.
  EXPECT_TRUE(transform_aabb(Aabb::empty(), moved).is_empty());
}

struct BoxCase {
  std::string name;
  Ray ray;
  Aabb box;
  float max_distance;
  std::optional<float> expected;
};

TEST(RayAabb, HitAndMissTable) {
  const glm::vec3 forward(0, 0, 1);
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 1, 1));
  // From z -5 the front face at -1 is 4 away, so a limit of 3.9 misses and 4.0 hits. An origin
  // inside gives 0. The rows parallel to a face and lying in its plane matter because a plain slab
  // test divides 0 by 0 there and gets NaN. On the diagonal each axis covers 2, from -3 to -1,
  // which makes 2 * sqrt(3).
  const std::vector<BoxCase> cases = {
      {"front face", {{0, 0, -5}, forward}, kUnitBox, 100, 4.0f},
      {"origin inside", {{0.5f, 0, 0}, forward}, kUnitBox, 100, 0.0f},
      {"box behind", {{0, 0, 5}, forward}, kUnitBox, 100, std::nullopt},
      {"parallel outside slab", {{0, 2, -5}, forward}, kUnitBox, 100, std::nullopt},
      {"parallel on face plane", {{0, 1, -5}, forward}, kUnitBox, 100, 4.0f},
      {"parallel on edge", {{1, 1, -5}, forward}, kUnitBox, 100, 4.0f},
      {"beyond max distance", {{0, 0, -5}, forward}, kUnitBox, 3.9f, std::nullopt},
      {"exactly at max distance", {{0, 0, -5}, forward}, kUnitBox, 4.0f, 4.0f},
      {"grazing a corner",
       {{-2, -2, -2}, diagonal},
       Aabb{glm::vec3(-1), glm::vec3(-1)},
       100,
       std::sqrt(3.0f)},
      {"diagonal", {{-3, -3, -3}, diagonal}, kUnitBox, 100, 2.0f * std::sqrt(3.0f)},
      {"flat box",
       {{0, 0, -5}, forward},
       Aabb{glm::vec3(-1, -1, 0), glm::vec3(1, 1, 0)},
       100,
       5.0f},
      {"infinite max distance", {{0, 0, -5}, forward}, kUnitBox, kInf, 4.0f},
      {"zero direction", {{0, 0, -5}, glm::vec3(0)}, kUnitBox, 100, std::nullopt},
      {"zero direction inside", {{0, 0, 0}, glm::vec3(0)}, kUnitBox, 100, std::nullopt},
      {"NaN origin", {{kNaN, 0, -5}, forward}, kUnitBox, 100, std::nullopt},
      {"NaN direction", {{0, 0, -5}, {0, kNaN, 1}}, kUnitBox, 100, std::nullopt},
      {"NaN box",
       {{0, 0, -5}, forward},
       Aabb{glm::vec3(-1), glm::vec3(1, kNaN, 1)},
       100,
       std::nullopt},
      {"NaN max distance", {{0, 0, -5}, forward}, kUnitBox, kNaN, std::nullopt},
      {"negative max distance", {{0, 0, 0}, forward}, kUnitBox, -1, std::nullopt},
      {"empty box", {{0, 0, -5}, forward}, Aabb::empty(), 100, std::nullopt},
  };
  for (const BoxCase& c : cases) {
    expect_distance(ray_aabb(c.ray, c.box, c.max_distance), c.expected, c.name);
  }
}

struct ObbCase {
  std::string name;
  Ray ray;
  glm::mat4 local_to_world;
  float max_distance;
  std::optional<float> expected;
};

TEST(RayObb, RotatedAndScaledTable) {
  const glm::mat4 identity(1.0f);
  const glm::mat4 turned = glm::rotate(identity, glm::radians(45.0f), glm::vec3(0, 1, 0));
  const glm::mat4 stretched =
      glm::scale(glm::translate(identity, glm::vec3(10, 0, 0)), glm::vec3(3, 1, 0.5f));
  const glm::vec3 forward(0, 0, 1);
  const float half_diagonal = std::sqrt(2.0f);
  // Follows the line x - z = 2. Seen from above, the turned box is a diamond where |x - z| is at
  // most sqrt(2), about 1.41, so the ray passes beside it; the world bounds are a square that
  // reaches 2.83 in the corner, so it crosses them.
  const Ray beside_turned{{-3, 0, -5}, glm::normalize(glm::vec3(1, 0, 1))};
  // Without this the corner gap row could miss for the wrong reason, by not even entering the
  // world bounds.
  ASSERT_TRUE(ray_aabb(beside_turned, transform_aabb(kUnitBox, turned), 100).has_value());
  // Limits and distances are in world units whatever the scale. The stretched box spans x 7 to 13
  // and z -0.5 to 0.5, so the ray along x from the origin hits at 7 and the one from z -5 at 4.5,
  // just beyond the limit of 4.4. A zero scale or a NaN matrix can't be inverted and has to be a
  // miss.
  const std::vector<ObbCase> cases = {
      {"identity", {{0, 0, -5}, forward}, identity, 100, 4.0f},
      // The 45 degree box shows an edge towards -z, closer than an unturned face would be.
      {"rotated edge on", {{0, 0, -5}, forward}, turned, 100, 5.0f - half_diagonal},
      // Crosses the world bounds of the turned box but passes beside the box itself.
      {"rotated corner gap", beside_turned, turned, 100, std::nullopt},
      {"scaled along x", {{0, 0, 0}, {1, 0, 0}}, stretched, 100, 7.0f},
      {"scaled along z", {{10, 0, -5}, forward}, stretched, 100, 4.5f},
      {"scaled beyond max", {{10, 0, -5}, forward}, stretched, 4.4f, std::nullopt},
      {"scaled miss", {{10, 1.5f, -5}, forward}, stretched, 100, std::nullopt},
      {"origin inside", {{10, 0, 0}, forward}, stretched, 100, 0.0f},
      {"zero scale",
       {{0, 0, -5}, forward},
       glm::scale(identity, glm::vec3(1, 0, 1)),
       100,
       std::nullopt},
      {"NaN transform", {{0, 0, -5}, forward}, glm::mat4(kNaN), 100, std::nullopt},
      {"zero direction", {{0, 0, -5}, glm::vec3(0)}, turned, 100, std::nullopt},
  };
  for (const ObbCase& c : cases) {
    expect_distance(ray_obb(c.ray, kUnitBox, c.local_to_world, c.max_distance), c.expected, c.name);
  }
}

TEST(RayToLocal, KeepsTheRayParameter) {
  const glm::mat4 m = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)),
                                             glm::radians(30.0f), glm::vec3(1, 0, 0)),
                                 glm::vec3(2, 4, 0.5f));
  const Ray world{{0.5f, -1, 2}, glm::normalize(glm::vec3(1, 2, -1))};
  // The local direction must stay unnormalized: under this uneven scale its length differs from 1,
  // and that is what lets one t mean the same point in both spaces.
  const std::optional<Ray> local = ray_to_local(world, m);
  ASSERT_TRUE(local.has_value());
  // t = 0 checks the origin alone; the other two also check the direction and its length.
  for (float t : {0.0f, 1.5f, 7.0f}) {
    const glm::vec3 back(m * glm::vec4(local->origin + local->direction * t, 1.0f));
    expect_near_vec(back, world.origin + world.direction * t);
  }
}

struct TriangleCase {
  std::string name;
  Ray ray;
  glm::vec3 a, b, c;
  float max_distance;
  std::optional<float> expected;
};

TEST(RayTriangle, HitAndMissTable) {
  const glm::vec3 a(-1, -1, 0), b(1, -1, 0), c(0, 1, 0);
  const glm::vec3 forward(0, 0, 1);
  // Triangles are hit from both sides and in either winding, edges and vertices included. The
  // oblique ray drifts 0.1 in y per unit of z, so after 3 units it has moved 0.3 and travelled
  // sqrt(9 + 0.09). A ray starting on the surface misses, unlike a box, where an origin inside
  // gives 0.
  const std::vector<TriangleCase> cases = {
      {"front face", {{0, 0, -3}, forward}, a, b, c, 100, 3.0f},
      {"back face", {{0, 0, 3}, -forward}, a, b, c, 100, 3.0f},
      {"reversed winding", {{0, 0, -3}, forward}, a, c, b, 100, 3.0f},
      {"outside", {{2, 0, -3}, forward}, a, b, c, 100, std::nullopt},
      {"on an edge", {{0, -1, -3}, forward}, a, b, c, 100, 3.0f},
      {"on a vertex", {{0, 1, -3}, forward}, a, b, c, 100, 3.0f},
      {"oblique",
       {{0, 0, -3}, glm::normalize(glm::vec3(0, 0.1f, 1))},
       a,
       b,
       c,
       100,
       std::sqrt(9.0f + 0.09f)},
      {"behind", {{0, 0, 3}, forward}, a, b, c, 100, std::nullopt},
      {"in the plane", {{-5, 0, 0}, {1, 0, 0}}, a, b, c, 100, std::nullopt},
      {"beyond max distance", {{0, 0, -3}, forward}, a, b, c, 2.9f, std::nullopt},
      {"exactly at max distance", {{0, 0, -3}, forward}, a, b, c, 3.0f, 3.0f},
      {"starting on the surface", {{0, 0, 0}, forward}, a, b, c, 100, std::nullopt},
      {"collinear vertices", {{0, 0, -3}, forward}, a, b, (a + b) * 0.5f, 100, std::nullopt},
      {"coincident vertices", {{-1, -1, -3}, forward}, a, a, a, 100, std::nullopt},
      {"NaN vertex", {{0, 0, -3}, forward}, a, b, glm::vec3(kNaN), 100, std::nullopt},
      {"NaN origin", {{0, kNaN, -3}, forward}, a, b, c, 100, std::nullopt},
      {"zero direction", {{0, 0, -3}, glm::vec3(0)}, a, b, c, 100, std::nullopt},
  };
  for (const TriangleCase& t : cases) {
    expect_distance(ray_triangle(t.ray, t.a, t.b, t.c, t.max_distance), t.expected, t.name);
  }
}

}  // namespace
}  // namespace vx
