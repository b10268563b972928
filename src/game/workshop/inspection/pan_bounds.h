#pragma once

#include "platform/scene/component.h"

class SandBoxCameraVolumeController;
namespace vx {
class Transform;
}

// On a device template: how far the inspection camera may pan around its start while this device
// is on the table, so that every piece can be brought under the crosshair and the device stays in
// view, after the camera has framed it. X is across the table, Y (as the camera names it) along
// world z.
class PanBounds : public vx::Component {
  VX_CLASS(PanBounds, vx::Component)

 public:
  float MinX = 0;
  float MaxX = 0;
  float MinY = 0;
  float MaxY = 0;
  // How far the crosshair travels over the device for a drag, against how far the pointer
  // travels over the screen: sets the camera's pan speed for this device's distance.
  float Grip = 1;

  void on_create() override;

 private:
  float grip_speed(const vx::Transform& view, const SandBoxCameraVolumeController& camera) const;
};
