#include "game/workshop/pan_bounds.h"

#include "game/workshop/device_framing.h"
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
  // Along its line of sight the crosshair still meets the device where it did: the bounds hold
  // about the place the framing moved that line to.
  auto* framing = view.object().component<DeviceFraming>();
  const glm::vec3 at =
      framing ? framing->Frame(object(), {MinX, MinY}, {MaxX, MaxY}) : view.position();
  camera.MinX = at.x + MinX;
  camera.MaxX = at.x + MaxX;
  camera.MinY = at.z + MinY;
  camera.MaxY = at.z + MaxY;
}
