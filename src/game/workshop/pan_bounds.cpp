#include "game/workshop/pan_bounds.h"

#include "game/workshop/level_scene_controller.h"
#include "game/workshop/sand_box_camera_volume_controller.h"
#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(PanBounds)
void PanBounds::describe(ClassBuilder<PanBounds>& b) {
  b.field(VX_MEMBER(MinX)).field(VX_MEMBER(MaxX)).field(VX_MEMBER(MinY)).field(VX_MEMBER(MaxY));
}

void PanBounds::on_create() {
  Transform& view = *LevelSceneController::instance->Camera2nd;
  auto& camera = view.object().require_component<SandBoxCameraVolumeController>();
  const glm::vec3 at = view.position();
  camera.MinX = at.x + MinX;
  camera.MaxX = at.x + MaxX;
  camera.MinY = at.z + MinY;
  camera.MaxY = at.z + MaxY;
}
