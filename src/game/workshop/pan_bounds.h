#pragma once

#include "platform/scene/component.h"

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

  void on_create() override;
};
