/*
 * Times the physics module's ray query in rooms of 50, 500 and 5000 turned boxes, for rays that
 * hit, rays that miss, and misses with a collider moving before each query. Scene prepares the
 * colliders and both sets of rays before timing starts, and the benchmarks then cycle through one
 * set. The query is static and is given no engine, so a Scene has to be alive while rays are cast.
 */
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

constexpr float kRoom = 100.0f;
// Longer than the room's diagonal, 100 x sqrt(3) or about 173, so a ray from anywhere inside
// reaches past the far wall.
constexpr float kMaxDistance = 200.0f;
constexpr std::size_t kRayCount = 1024;  // a power of two: cycling through them is a mask

// A room of randomly placed, turned and sized box colliders behind the physics module.
struct Scene {
  vx::Engine engine;
  // Points at components that belong to the engine's world, so the pointers are good only as long
  // as those objects live.
  std::vector<vx::BoxCollider*> boxes;
  std::vector<vx::Ray> hitting, missing;

  explicit Scene(int count) {
    vx::install_physics(engine);
    // Seeding with the count gives the hit and miss benchmarks of one size the same room.
    std::mt19937 rng(static_cast<unsigned>(count));
    std::uniform_real_distribution<float> pos(1.0f, kRoom - 1.0f), angle(0.0f, 360.0f),
        size(0.5f, 1.5f);
    for (int i = 0; i < count; ++i) {
      vx::SceneObject& o = engine.world().create_object("box");
      o.transform().set_position({pos(rng), pos(rng), pos(rng)});
      o.transform().set_euler({angle(rng), angle(rng), angle(rng)});
      auto& box = o.add_component<vx::BoxCollider>();
      box.size = {size(rng), size(rng), size(rng)};
      boxes.push_back(&box);
    }
    std::uniform_real_distribution<float> unit(0.0f, kRoom);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    // Needs at least one box: with none, size() - 1 would wrap round to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, boxes.size() - 1);
    while (hitting.size() < kRayCount) {
      const glm::vec3 origin{unit(rng), unit(rng), unit(rng)};
      const glm::vec3 target = boxes[pick(rng)]->transform().position();
      // The largest box has a half diagonal of 1.5 x sqrt(3) / 2, about 1.3, so an origin more
      // than 2 away lies outside its target. Another box may still stand in between, which is a
      // hit all the same.
      if (glm::distance(origin, target) > 2.0f)
        hitting.push_back({origin, glm::normalize(target - origin)});
    }
    while (missing.size() < kRayCount) {
      const glm::vec3 d{normal(rng), normal(rng), normal(rng)};
      // A vector this close to zero has no dependable direction to normalize.
      if (glm::dot(d, d) < 1e-6f) continue;
      const vx::Ray ray{{unit(rng), unit(rng), unit(rng)}, glm::normalize(d)};
      bool hit = false;
      // Asks each collider directly and not through the module's query, so the choice of missing
      // rays does not depend on the code being timed.
      for (const vx::BoxCollider* b : boxes)
        hit = hit || b->cast_ray(ray, kMaxDistance).has_value();
      if (!hit) missing.push_back(ray);
    }
  }
};

void cast_rays(benchmark::State& state, const std::vector<vx::Ray>& rays) {
  vx::RayHit hit;
  vx::Physics::cast_ray(rays[0], kMaxDistance, hit);  // builds the tree
  std::size_t next = 0;
  for (auto _ : state) {
    const bool got = vx::Physics::cast_ray(rays[next++ & (kRayCount - 1)], kMaxDistance, hit);
    benchmark::DoNotOptimize(got);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PhysicsCastRayHit(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  cast_rays(state, scene.hitting);
}

void BM_PhysicsCastRayMiss(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  cast_rays(state, scene.missing);
}

// One collider moves before every query: the query refits that collider alone (and, once it has
// left its room in the tree, the nodes above it).
void BM_PhysicsCastRayAfterMove(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  vx::RayHit hit;
  vx::Transform& moving = scene.boxes[0]->transform();
  std::size_t next = 0;
  for (auto _ : state) {
    // The steps add up to about 1 unit per 1000 iterations, so the box may drift into a ray chosen
    // as missing; the result is kept from being optimized away but not relied on as a miss.
    moving.set_position(moving.position() + glm::vec3(0.001f, 0, 0));
    const bool got =
        vx::Physics::cast_ray(scene.missing[next++ & (kRayCount - 1)], kMaxDistance, hit);
    benchmark::DoNotOptimize(got);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PhysicsCastRayHit)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_PhysicsCastRayMiss)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_PhysicsCastRayAfterMove)->Arg(50)->Arg(500)->Arg(5000);

}  // namespace
