/*
 * Two scene loads joined by a static name: Enter records the active scene before it asks for the
 * bench, and Leave reads that name to choose where to go.
 */
#include "game/part_holder/bench_trip.h"

#include "platform/content/scene_loader.h"

using namespace vx;

vx::RunStatic<std::string> BenchTrip::came_from;

VX_DEFINE_CLASS(BenchTrip)
void BenchTrip::describe(ClassBuilder<BenchTrip>& b) {
  b.field(VX_MEMBER(bench_scene))
      .op(VX_MEMBER(Enter))
      .op(VX_MEMBER(Leave))
      .static_field(VX_MEMBER(came_from));
}

void BenchTrip::Enter() {
  SceneLoader& scenes = SceneLoader::current();
  came_from = scenes.active_scene_name();
  scenes.load(bench_scene);
}

void BenchTrip::Leave() {
  SceneLoader& scenes = SceneLoader::current();
  const std::string& from = came_from;
  // Entering from the bench itself records the bench, which would only lead back here.
  if (from.empty() || from == scenes.active_scene_name())
    scenes.load(0);
  else
    scenes.load(from);
}
