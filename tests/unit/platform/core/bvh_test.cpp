/*
 * Checks the box tree and the triangle mesh against exhaustive tests of the same boxes and
 * triangles, plus small scenes whose answers can be worked out by hand. A seeded generator
 * supplies the random scenes; expected ids are gathered in ascending order, so results from the
 * tree are sorted before they are compared. A ray query reports each box to a callback, and the
 * distance it returns limits the rest of the walk: the tests use that to collect everything, to
 * narrow down to the nearest hit or to stop at once. After boxes move, the tree has to be refitted
 * before it is queried again.
 */
#include "platform/core/bvh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace vx {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kRoom = 100.0f;
// The longest line inside the room is 100 * sqrt(3), about 173, and boxes stick out by at most 4,
// so this limit cuts off no box that a ray starting in the room could enter.
constexpr float kFar = 200.0f;

// All draws come from one generator, so a scene depends on the seed and on the order of the calls:
// adding a draw in the middle of a test changes everything generated after it.
class RandomScene {
 public:
  explicit RandomScene(unsigned seed) : rng_(seed) {}

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  glm::vec3 point() { return {uniform(0, kRoom), uniform(0, kRoom), uniform(0, kRoom)}; }
  // Draws again while the vector is 0.1 long or shorter (0.01 squared), which keeps normalize away
  // from dividing by a length near zero.
  glm::vec3 direction() {
    for (;;) {
      const glm::vec3 d(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
      if (glm::dot(d, d) > 0.01f) return glm::normalize(d);
    }
  }
  // Half sizes start at 0.1, so min stays below max on each axis and no generated box is empty or
  // flat.
  Aabb box() {
    const glm::vec3 centre = point();
    const glm::vec3 half(uniform(0.1f, 4), uniform(0.1f, 4), uniform(0.1f, 4));
    return {centre - half, centre + half};
  }
  std::vector<Aabb> boxes(int count) {
    std::vector<Aabb> out;
    for (int i = 0; i < count; ++i) out.push_back(box());
    return out;
  }
  Ray ray() { return {point(), direction()}; }

 private:
  std::mt19937 rng_;
};

// Takes the list by value, so the caller's copy keeps its order. Duplicates survive sorting, so a
// box reported twice fails the comparison.
std::vector<std::uint32_t> sorted(std::vector<std::uint32_t> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Handing back the unchanged max_distance keeps the limit where it was, so no hit prunes the boxes
// behind it.
std::vector<std::uint32_t> raycast_all(const Bvh& bvh, const Ray& ray, float max_distance) {
  std::vector<std::uint32_t> ids;
  bvh.cast_ray(ray, max_distance, [&](std::uint32_t id, float) {
    ids.push_back(id);
    return max_distance;
  });
  return ids;
}

std::vector<std::uint32_t> overlaps_all(const Bvh& bvh, const Aabb& box) {
  std::vector<std::uint32_t> ids;
  bvh.overlaps(box, [&](std::uint32_t id) { ids.push_back(id); });
  return ids;
}

TEST(Bvh, NearestHitAndAllHitsMatchBruteForce) {
  RandomScene scene(7);
  const std::vector<Aabb> boxes = scene.boxes(300);
  Bvh bvh;
  bvh.build(boxes);
  ASSERT_EQ(bvh.size(), boxes.size());

  int hits = 0;
  for (int r = 0; r < 400; ++r) {
    const Ray ray = scene.ray();
    std::optional<float> nearest;
    std::vector<std::uint32_t> entered;
    for (std::uint32_t id = 0; id < boxes.size(); ++id) {
      const std::optional<float> t = ray_aabb(ray, boxes[id], kFar);
      if (!t) continue;
      entered.push_back(id);
      // The strict comparison with the best so far makes this a plain minimum over every box, the
      // reference for the pruned cast below.
      if (!nearest || *t < *nearest) nearest = t;
    }

    // The box itself is the shape here, so its entry is the hit and prunes everything behind.
    std::optional<float> found;
    // The callback keeps its own minimum and returns it, so the limit shrinks with each nearer
    // box. Entries are compared exactly, not within a tolerance: the tree has to report the very
    // float that ray_aabb gives for that box.
    bvh.cast_ray(ray, kFar, [&](std::uint32_t id, float entry) {
      EXPECT_EQ(entry, *ray_aabb(ray, boxes[id], kFar));
      if (!found || entry < *found) found = entry;
      return *found;
    });
    // Has to be an ASSERT: below, *found is read whenever nearest has a value.
    ASSERT_EQ(found.has_value(), nearest.has_value()) << "ray " << r;
    if (nearest) {
      EXPECT_EQ(*found, *nearest) << "ray " << r;
      ++hits;
    }
    EXPECT_EQ(sorted(raycast_all(bvh, ray, kFar)), entered) << "ray " << r;
  }
  // Some rays must hit and some must miss; otherwise the comparisons above could agree without
  // having exercised both outcomes.
  EXPECT_GT(hits, 0);
  EXPECT_LT(hits, 400);
}

TEST(Bvh, OverlapsMatchBruteForce) {
  RandomScene scene(11);
  const std::vector<Aabb> boxes = scene.boxes(300);
  Bvh bvh;
  bvh.build(boxes);
  for (int q = 0; q < 200; ++q) {
    const Aabb query = scene.box();
    std::vector<std::uint32_t> expected;
    for (std::uint32_t id = 0; id < boxes.size(); ++id) {
      if (overlaps(query, boxes[id])) expected.push_back(id);
    }
    EXPECT_EQ(sorted(overlaps_all(bvh, query)), expected) << "query " << q;
  }
}

// Boxes that move are refitted in place: every cast and overlap still agrees with testing every
// box, whether a few moved (walked up from their leaves) or all of them (one pass), and an empty
// box leaves the old one. Scattering wears the tree; moving everything together does not.
TEST(Bvh, RefittedTreeMatchesBruteForceAndTellsItsWear) {
  RandomScene scene(5);
  std::vector<Aabb> boxes = scene.boxes(300);
  Bvh bvh;
  bvh.build(boxes);
  // Wear is relative to the fresh build, which reads 1.
  EXPECT_DOUBLE_EQ(bvh.wear(), 1.0);
  // Ids run from 0 to 299, so 300 is the first one the tree must refuse.
  EXPECT_FALSE(bvh.move(static_cast<std::uint32_t>(boxes.size()), scene.box())) << "no such id";
  // The move is accepted although the box is unusable, and id 3 must then still be found at its
  // former place. Other boxes may overlap that place too, hence the search for 3 instead of a
  // comparison of whole lists.
  ASSERT_TRUE(bvh.move(3, Aabb::empty()));
  bvh.refit();
  const std::vector<std::uint32_t> at_three = overlaps_all(bvh, boxes[3]);
  EXPECT_NE(std::find(at_three.begin(), at_three.end(), 3u), at_three.end()) << "kept its box";

  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Rounds 0 and 2 move 300 boxes, rounds 1 and 3 move 5.
    const int moves = round % 2 ? 5 : 300;
    for (int m = 0; m < moves; ++m) {
      // 7 and 300 share no factor, so 300 moves reach each id exactly once, while 5 moves touch
      // ids 0, 7, 14, 21 and 28, spread over the list.
      const auto id = static_cast<std::uint32_t>(m * 7 % boxes.size());
      // The local list is updated together with the tree, since the brute force loops below read
      // it as the truth.
      boxes[id] = scene.box();
      ASSERT_TRUE(bvh.move(id, boxes[id]));
    }
    // move() leaves the refit pending and refit() clears it; the queries come only after that.
    EXPECT_TRUE(bvh.needs_refit());
    bvh.refit();
    EXPECT_FALSE(bvh.needs_refit());
    for (int r = 0; r < 100; ++r) {
      const Ray ray = scene.ray();
      std::vector<std::uint32_t> entered;
      for (std::uint32_t id = 0; id < boxes.size(); ++id)
        if (ray_aabb(ray, boxes[id], kFar)) entered.push_back(id);
      EXPECT_EQ(sorted(raycast_all(bvh, ray, kFar)), entered) << "ray " << r;
      const Aabb query = scene.box();
      std::vector<std::uint32_t> touching;
      for (std::uint32_t id = 0; id < boxes.size(); ++id)
        if (overlaps(query, boxes[id])) touching.push_back(id);
      EXPECT_EQ(sorted(overlaps_all(bvh, query)), touching) << "query " << r;
    }
  }
  EXPECT_GT(bvh.wear(), 1.5) << "boxes moved anywhere make the tree's nodes overlap";

  // Small boxes in a row, then all shifted alike: the tree is as good as when it was built.
  std::vector<Aabb> row;
  // Each box is 0.5 wide with a gap of 0.5 to the next, so neighbours never touch: box 0 spans x 0
  // to 0.5, box 1 spans 1 to 1.5.
  for (int i = 0; i < 64; ++i) row.push_back({glm::vec3(i, 0, 0), glm::vec3(i + 0.5f, 1, 1)});
  // Building again replaces the 300 scattered boxes and starts wear afresh, as the counts and the
  // wear checked below rely on.
  bvh.build(row);
  for (std::uint32_t i = 0; i < row.size(); ++i)
    bvh.move(i, {row[i].min + glm::vec3(0, 50, 0), row[i].max + glm::vec3(0, 50, 0)});
  bvh.refit();
  EXPECT_NEAR(bvh.wear(), 1.0, 1e-6);
  // The row now fills y 50 to 51. A ray along x at y 50.5 enters all 64 boxes, while the one at y
  // 0.5, where the row was built, must find nothing left behind.
  EXPECT_EQ(raycast_all(bvh, {{-1, 50.5f, 0.5f}, {1, 0, 0}}, kFar).size(), row.size());
  EXPECT_TRUE(raycast_all(bvh, {{-1, 0.5f, 0.5f}, {1, 0, 0}}, kFar).empty());
}

TEST(Bvh, NearerBoxesComeFirstAndNegativeStops) {
  std::vector<Aabb> boxes;
  // Filled from far to near, so id 0 is centred on z 27 and id 9 on z 0. Entries sorted by
  // distance therefore can't come from walking the list in order.
  for (int i = 9; i >= 0; --i) {
    const glm::vec3 centre(0, 0, 3.0f * static_cast<float>(i));
    boxes.push_back({centre - glm::vec3(1), centre + glm::vec3(1)});
  }
  Bvh bvh;
  bvh.build(boxes);
  const Ray ray{{0, 0, -5}, {0, 0, 1}};
  std::vector<float> entries;
  // Returning kFar never tightens the limit, so all ten boxes are reported. The entries run from 4
  // (z -5 to the face at -1) up to 31 (z -5 to the face at 26).
  bvh.cast_ray(ray, kFar, [&](std::uint32_t, float t) {
    entries.push_back(t);
    return kFar;
  });
  ASSERT_EQ(entries.size(), boxes.size());
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
  entries.clear();
  // The same tree from the other end: now id 0 is nearest, its face at z 28 being 12 away. The
  // order has to follow the ray's direction, not a fixed order of the nodes.
  bvh.cast_ray({{0, 0, 40}, {0, 0, -1}}, kFar, [&](std::uint32_t, float t) {
    entries.push_back(t);
    return kFar;
  });
  ASSERT_EQ(entries.size(), boxes.size());
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));

  std::vector<std::uint32_t> visited;
  // A negative limit ends the walk after one call, and that call must be for the nearest box, id 9
  // around the origin.
  bvh.cast_ray(ray, kFar, [&](std::uint32_t id, float) {
    visited.push_back(id);
    return -1.0f;
  });
  EXPECT_EQ(visited, std::vector<std::uint32_t>{9});
}

TEST(Bvh, DegenerateInput) {
  Bvh bvh;
  bvh.build({});
  EXPECT_TRUE(bvh.empty());
  EXPECT_TRUE(raycast_all(bvh, {{0, 0, 0}, {0, 0, 1}}, kFar).empty());
  EXPECT_TRUE(overlaps_all(bvh, Aabb{glm::vec3(-1), glm::vec3(1)}).empty());

  // Ids stay those of the caller's list even when unusable boxes are left out.
  const std::vector<Aabb> mixed = {
      Aabb::empty(), {glm::vec3(kNaN), glm::vec3(1)}, {glm::vec3(-1), glm::vec3(1)}};
  bvh.build(mixed);
  // size() counts the whole list, unusable boxes included, although only id 2 can ever be found.
  EXPECT_EQ(bvh.size(), 3u);
  const std::vector<std::uint32_t> only_valid{2};
  EXPECT_EQ(raycast_all(bvh, {{0, 0, -5}, {0, 0, 1}}, kFar), only_valid);
  EXPECT_EQ(overlaps_all(bvh, Aabb{glm::vec3(-10), glm::vec3(10)}), only_valid);

  // In turn a zero direction, a NaN direction and a NaN origin. The ordinary ray from z -5 found
  // box 2 just above, so an empty result here is due to the bad value alone.
  const std::vector<Ray> bad_rays = {
      {{0, 0, -5}, glm::vec3(0)}, {{0, 0, -5}, {kNaN, 0, 1}}, {{kNaN, 0, -5}, {0, 0, 1}}};
  for (const Ray& ray : bad_rays) EXPECT_TRUE(raycast_all(bvh, ray, kFar).empty());
  EXPECT_TRUE(raycast_all(bvh, {{0, 0, -5}, {0, 0, 1}}, kNaN).empty());
  EXPECT_TRUE(overlaps_all(bvh, Aabb::empty()).empty());
}

TEST(Bvh, DegenerateLayoutsKeepEveryBox) {
  // A thousand identical boxes share one centre, so no plane can separate them; the build still
  // has to finish and keep each one.
  const std::vector<Aabb> pile(1000, Aabb{glm::vec3(-1), glm::vec3(1)});
  // Doubling spacing makes every binned split peel off only the last few boxes.
  std::vector<Aabb> skewed;
  for (int i = 0; i < 100; ++i) {
    // x is 2 to the power i. From 2^24 on, x + 1 rounds back to x in a float, so the later boxes
    // are flat along x and must still be found.
    const float x = std::ldexp(1.0f, i);
    skewed.push_back({glm::vec3(x, -1, -1), glm::vec3(x + 1, 1, 1)});
  }
  // The cast gives both pointers the same type; a braced list of mixed pointer types would not
  // compile in a range for.
  for (const std::vector<Aabb>* boxes : {&pile, static_cast<const std::vector<Aabb>*>(&skewed)}) {
    Bvh bvh;
    bvh.build(*boxes);
    const Ray along_x{{-5, 0, 0}, {1, 0, 0}};
    // The last box lies at 2^99, about 6.3e29, so the ray needs an infinite limit and the query
    // box below reaches out to 1e30.
    EXPECT_EQ(raycast_all(bvh, along_x, std::numeric_limits<float>::infinity()).size(),
              boxes->size());
    EXPECT_EQ(overlaps_all(bvh, Aabb{glm::vec3(-1e30f), glm::vec3(1e30f)}).size(), boxes->size());
  }
}

// An open square tube along z: walls at x = +-1 and y = +-1, no caps.
TriangleMesh tube() {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;
  const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // Each side gets four vertices of its own and two triangles that share the diagonal from base to
  // base + 2, 8 triangles in all. Side 0 runs from (-1, -1) to (1, -1), the wall at y = -1; side 3
  // wraps round to corner 0.
  for (int side = 0; side < 4; ++side) {
    const glm::vec2 p = corners[side];
    const glm::vec2 q = corners[(side + 1) % 4];
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), {{p, -1}, {q, -1}, {q, 1}, {p, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return TriangleMesh(positions, indices);
}

// One row of the table below. A row without a distance expects a miss, and its normal is then not
// looked at.
struct MeshCase {
  std::string name;
  glm::mat4 local_to_world;
  Ray ray;
  float max_distance;
  std::optional<float> distance;
  glm::vec3 normal;
};

TEST(TriangleMesh, HollowTubeUnderTransforms) {
  const TriangleMesh mesh = tube();
  EXPECT_EQ(mesh.triangle_count(), 8u);
  EXPECT_EQ(mesh.local_bounds().min, glm::vec3(-1));
  EXPECT_EQ(mesh.local_bounds().max, glm::vec3(1));
  const Ray along_axis{{0, 0, -5}, {0, 0, 1}};
  // The ray down the axis does enter the mesh's bounds, so the miss expected in the first row must
  // come from the triangles.
  ASSERT_TRUE(ray_aabb(along_axis, mesh.local_bounds(), 100).has_value());

  const glm::mat4 identity(1.0f);
  // Local x becomes world -z (stretched 3 times), local z becomes world x.
  const glm::mat4 placed = glm::scale(glm::rotate(glm::translate(identity, glm::vec3(0, 0, 10)),
                                                  glm::radians(90.0f), glm::vec3(0, 1, 0)),
                                      glm::vec3(3, 1, 1));
  // Distances are in world units and normals point back against the ray, even from inside the tube
  // or when mirrored. In "rotated and stretched" the tube is centred on z 10 and its local x of
  // +-1 becomes +-3 along z, so the near wall is at z 7. Scaling by zero flattens the mesh and
  // leaves the matrix without an inverse, which must give a miss.
  const std::vector<MeshCase> cases = {
      {"through the hollow", identity, along_axis, 100, std::nullopt, {}},
      {"outer wall", identity, {{-5, 0, 0}, {1, 0, 0}}, 100, 4.0f, {-1, 0, 0}},
      {"inner wall from inside", identity, {{0, 0, 0}, {0, 1, 0}}, 100, 1.0f, {0, -1, 0}},
      {"wall beyond max", identity, {{-5, 0, 0}, {1, 0, 0}}, 3.5f, std::nullopt, {}},
      {"uniform scale",
       glm::scale(identity, glm::vec3(2)),
       {{-5, 0, 0}, {1, 0, 0}},
       100,
       3.0f,
       {-1, 0, 0}},
      {"rotated and stretched", placed, {{0, 0, 0}, {0, 0, 1}}, 100, 7.0f, {0, 0, -1}},
      {"rotated hollow", placed, {{-5, 0, 10}, {1, 0, 0}}, 100, std::nullopt, {}},
      {"mirrored",
       glm::scale(identity, glm::vec3(-1, 1, 1)),
       {{5, 0, 0}, {-1, 0, 0}},
       100,
       4.0f,
       {1, 0, 0}},
      {"zero scale",
       glm::scale(identity, glm::vec3(0, 1, 1)),
       {{-5, 0, 0}, {1, 0, 0}},
       100,
       std::nullopt,
       {}},
      {"zero direction", identity, {{-5, 0, 0}, glm::vec3(0)}, 100, std::nullopt, {}},
  };
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<MeshHit> hit = mesh.cast_ray(c.ray, c.local_to_world, c.max_distance);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    const glm::vec3 point = c.ray.origin + c.ray.direction * *c.distance;
    EXPECT_NEAR(glm::length(hit->point - point), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-4f);
  }
}

TEST(TriangleMesh, BadTrianglesAreDroppedAndIndicesKept) {
  // Vertex 3 is NaN throughout. It must not leak into the bounds checked below, which cover the
  // good triangle alone.
  const std::vector<glm::vec3> positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, glm::vec3(kNaN)};
  const std::vector<std::uint32_t> indices = {0, 1, 99,  // out of range
                                              0, 0, 1,   // no area
                                              0, 1, 3,   // NaN vertex
                                              0, 1, 2,   // the one good triangle
                                              2, 1};     // incomplete
  const TriangleMesh mesh(positions, indices);
  EXPECT_EQ(mesh.triangle_count(), 1u);
  EXPECT_EQ(mesh.local_bounds().min, glm::vec3(-1, -1, 0));
  EXPECT_EQ(mesh.local_bounds().max, glm::vec3(1, 1, 0));
  const std::optional<MeshHit> hit = mesh.cast_ray({{0, 0, -2}, {0, 0, 1}}, glm::mat4(1.0f), 10);
  ASSERT_TRUE(hit.has_value());
  // The hit names the triangle by its place in the index list passed in, 3, not by its place among
  // the kept ones, which would be 0.
  EXPECT_EQ(hit->triangle, 3);

  // With no positions each index is out of range, so the mesh is empty: empty bounds and no hits.
  const TriangleMesh nothing({}, {0, 1, 2});
  EXPECT_TRUE(nothing.local_bounds().is_empty());
  EXPECT_FALSE(nothing.cast_ray({{0, 0, -2}, {0, 0, 1}}, glm::mat4(1.0f), 10).has_value());
}

TEST(TriangleMesh, TransformedSoupMatchesBruteForce) {
  RandomScene scene(23);
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i < 3 * 200; ++i) {
    // Each group of three starts at a random point and then takes two steps of length 8, each from
    // the vertex before, which keeps triangles small compared with the room.
    positions.push_back(i % 3 == 0 ? scene.point() : positions.back() + scene.direction() * 8.0f);
    indices.push_back(i);
  }
  const TriangleMesh mesh(positions, indices);
  const glm::mat4 local_to_world =
      glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(-20, 5, 30)),
                             glm::radians(37.0f), glm::normalize(glm::vec3(1, 2, 3))),
                 glm::vec3(0.5f, 2.0f, 1.5f));
  std::vector<glm::vec3> world;
  // The reference moves the vertices into world space, while the mesh is given the matrix and the
  // world ray. The two round differently, hence the tolerances below instead of exact equality.
  for (const glm::vec3& p : positions) world.emplace_back(local_to_world * glm::vec4(p, 1.0f));
  const Aabb world_bounds = transform_aabb(mesh.local_bounds(), local_to_world);

  int hits = 0;
  for (int r = 0; r < 300; ++r) {
    // The direction is measured from a second random point, not from the ray's origin, so rays
    // only roughly head for the mesh and some miss.
    const Ray ray{scene.point(), glm::normalize(world_bounds.center() - scene.point())};
    std::optional<float> nearest;
    int nearest_triangle = -1;
    for (int t = 0; t < 200; ++t) {
      const std::optional<float> d =
          ray_triangle(ray, world[3 * t], world[3 * t + 1], world[3 * t + 2], kFar);
      if (d && (!nearest || *d < *nearest)) {
        nearest = d;
        nearest_triangle = t;
      }
    }
    const std::optional<MeshHit> hit = mesh.cast_ray(ray, local_to_world, kFar);
    ASSERT_EQ(hit.has_value(), nearest.has_value()) << "ray " << r;
    if (!hit) continue;
    ++hits;
    EXPECT_NEAR(hit->distance, *nearest, 1e-3f) << "ray " << r;
    if (hit->triangle != nearest_triangle) continue;  // two faces at nearly the same distance
    const glm::vec3 face =
        glm::cross(world[3 * nearest_triangle + 1] - world[3 * nearest_triangle],
                   world[3 * nearest_triangle + 2] - world[3 * nearest_triangle]);
    // The sign of the cross product depends on the winding of the random vertices, so only the
    // alignment is compared here; the next check requires the normal to face the ray.
    EXPECT_NEAR(std::abs(glm::dot(hit->normal, glm::normalize(face))), 1.0f, 1e-3f);
    EXPECT_LE(glm::dot(hit->normal, ray.direction), 0.0f);
  }
  EXPECT_GT(hits, 0);
  EXPECT_LT(hits, 300);
}

}  // namespace
}  // namespace vx
