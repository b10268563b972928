#include "game/workshop/inspection/pan_bounds.h"

#include <cmath>

#include "game/workshop/inspection/device_framing.h"
#include "game/workshop/inspection/sand_box_camera_volume_controller.h"
#include "game/workshop/level/level_scene_controller.h"
#include "platform/render/screen.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/transform.h"

using namespace vx;

VX_DEFINE_CLASS(PanBounds)
void PanBounds::describe(ClassBuilder<PanBounds>& b) {
  b.field(VX_MEMBER(MinX))
      .field(VX_MEMBER(MaxX))
      .field(VX_MEMBER(MinY))
      .field(VX_MEMBER(MaxY))
      .field(VX_MEMBER(Grip))
      .within(0, 10);
}

float PanBounds::grip_speed(const Transform& view,
                            const SandBoxCameraVolumeController& camera) const {
  // The camera moves 2 × speed × lens / 100 per unit of pointer axis (10 pixels); at the
  // device's distance 10 pixels of screen span 20 × distance × tan(lens / 2) / height. The speed
  // that makes the two equal lets the crosshair travel over the device as far as the pointer
  // travels over the screen, whatever the device's size and framing.
  // The camera may not have woken yet: its lens is read off its object.
  const auto* vcm = view.object().component<VirtualCamera>();
  const float lens = vcm ? vcm->field_of_view : 0;
  const float height = Screen::size().y;
  const float distance = glm::dot(transform().position() - view.position(), view.forward());
  if (!(lens > 0) || !(height > 0) || !(distance > 0)) return camera.currentMoveSpeed;
  return Grip * 1000 * distance * std::tan(glm::radians(lens / 2)) / (height * lens);
}

void PanBounds::on_create() {
  Transform& view = *LevelSceneController::instance->Camera2nd;
  auto& camera = view.object().require_component<SandBoxCameraVolumeController>();
  // Along its line of sight the crosshair still meets the device where it did: the bounds hold
  // about the place the framing moved that line to.
  auto* framing = view.object().component<DeviceFraming>();
  const glm::vec3 at =
      framing ? framing->Frame(object(), {MinX, MinY}, {MaxX, MaxY}) : view.position();
  camera.currentMoveSpeed = grip_speed(view, camera);
  camera.MinX = at.x + MinX;
  camera.MaxX = at.x + MaxX;
  camera.MinY = at.z + MinY;
  camera.MaxY = at.z + MaxY;
}
