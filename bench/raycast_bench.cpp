/*
 * Times the bounding volume tree by itself, without an engine or colliders: nearest-hit queries on
 * rays that hit or miss, and the building of the tree. make_room generates unit boxes, their tree
 * and both sets of rays; room_of keeps one such room per box count, so the hit and miss benchmarks
 * share it. raycast_room is the timed loop for both.
 */
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/bvh.h"

namespace {

constexpr float kRoom = 100.0f;
constexpr float kMaxDistance = 200.0f;
// A power of two, so that cycling through the rays is a mask.
constexpr std::size_t kRayCount = 1024;

struct Room {
  // The ids the tree passes to a query index this vector, so its order must stay as it was when
  // the tree was built.
  std::vector<vx::Aabb> boxes;
  vx::Bvh bvh;
  std::vector<vx::Ray> hitting;
  std::vector<vx::Ray> missing;  // through empty space for the whole max distance
};

glm::vec3 random_point(std::mt19937& rng, float lo, float hi) {
  std::uniform_real_distribution<float> u(lo, hi);
  return {u(rng), u(rng), u(rng)};
}

// Three normal samples give directions spread evenly over the sphere, where points from a cube
// would favour its corners. Vectors too short to normalize are drawn again.
glm::vec3 random_direction(std::mt19937& rng) {
  std::normal_distribution<float> n(0.0f, 1.0f);
  for (;;) {
    const glm::vec3 d(n(rng), n(rng), n(rng));
    if (glm::dot(d, d) > 1e-6f) return glm::normalize(d);
  }
}

// A plain scan that leaves the tree out, so the missing rays are chosen independently of what is
// measured.
bool hits_any(const std::vector<vx::Aabb>& boxes, const vx::Ray& ray) {
  for (const vx::Aabb& box : boxes) {
    if (vx::ray_aabb(ray, box, kMaxDistance)) return true;
  }
  return false;
}

std::vector<vx::Aabb> random_unit_boxes(std::mt19937& rng, int count) {
  std::vector<vx::Aabb> boxes;
  for (int i = 0; i < count; ++i) {
    // Keeping centres half a unit from the walls keeps each box inside the room: a centre at 0.5
    // spans 0 to 1.
    const glm::vec3 centre = random_point(rng, 0.5f, kRoom - 0.5f);
    boxes.push_back({centre - glm::vec3(0.5f), centre + glm::vec3(0.5f)});
  }
  return boxes;
}

Room make_room(int count) {
  std::mt19937 rng(static_cast<unsigned>(count));
  Room room;
  room.boxes = random_unit_boxes(rng, count);
  room.bvh.build(room.boxes);
  // Needs a count of at least 1, or size() - 1 wraps round.
  std::uniform_int_distribution<std::size_t> pick(0, room.boxes.size() - 1);
  while (room.hitting.size() < kRayCount) {
    const glm::vec3 origin = random_point(rng, 0.0f, kRoom);
    const glm::vec3 target = room.boxes[pick(rng)].center();
    // A unit box reaches at most sqrt(3) / 2, about 0.87, from its centre, so an origin 1 or more
    // away is outside the target.
    if (glm::distance(origin, target) < 1.0f) continue;
    room.hitting.push_back({origin, glm::normalize(target - origin)});
  }
  while (room.missing.size() < kRayCount) {
    const vx::Ray ray{random_point(rng, 0.0f, kRoom), random_direction(rng)};
    if (!hits_any(room.boxes, ray)) room.missing.push_back(ray);
  }
  return room;
}

const Room& room_of(int count) {
  // Kept for the whole process, since the library may call a benchmark several times while
  // settling its iteration count. Adding to a std::map leaves references to its other elements
  // valid, so rooms handed out earlier stay usable.
  static std::map<int, Room> rooms;
  auto it = rooms.find(count);
  if (it == rooms.end()) it = rooms.emplace(count, make_room(count)).first;
  return it->second;
}

// Nearest hit as a scene query does it: an exact test per candidate collider, which here is the
// box itself, and the hit distance fed back to prune farther boxes.
void raycast_room(benchmark::State& state, const Room& room, const std::vector<vx::Ray>& rays) {
  std::size_t next = 0;
  for (auto _ : state) {
    // With 1024 rays the mask is 1023: index 1023 is the last ray and 1024 & 1023 is 0, the first
    // again.
    const vx::Ray& ray = rays[next++ & (kRayCount - 1)];
    float nearest = kMaxDistance;
    // The largest id stands for no hit.
    std::uint32_t nearest_id = std::numeric_limits<std::uint32_t>::max();
    // After a hit at 40 the callback returns 40, and a box at 55 no longer replaces it; a
    // candidate that misses returns the limit unchanged.
    room.bvh.cast_ray(ray, kMaxDistance, [&](std::uint32_t id, float) {
      if (const auto t = vx::ray_aabb(ray, room.boxes[id], nearest)) {
        nearest = *t;
        nearest_id = id;
      }
      return nearest;
    });
    benchmark::DoNotOptimize(nearest_id);
    benchmark::DoNotOptimize(nearest);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_BvhCastRayHit(benchmark::State& state) {
  const Room& room = room_of(static_cast<int>(state.range(0)));
  raycast_room(state, room, room.hitting);
}

void BM_BvhCastRayMiss(benchmark::State& state) {
  const Room& room = room_of(static_cast<int>(state.range(0)));
  raycast_room(state, room, room.missing);
}

void BM_BvhBuild(benchmark::State& state) {
  std::mt19937 rng(1);
  const std::vector<vx::Aabb> boxes = random_unit_boxes(rng, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Made afresh inside the loop, so the tree's own allocation and destruction are part of the
    // time.
    vx::Bvh bvh;
    bvh.build(boxes);
    benchmark::DoNotOptimize(bvh);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BvhCastRayHit)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_BvhCastRayMiss)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_BvhBuild)->Arg(500)->Arg(5000);

}  // namespace
