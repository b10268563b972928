#pragma once

#include "platform/scene/component.h"

// The backing of a readout over the scene: its picture is drawn only while one of the labels
// in front of it has something to say, so that an empty readout leaves no blank bar in the view.
class TextPlate : public vx::Component {
  VX_CLASS(TextPlate, vx::Component)

 public:
  void on_late_frame() override;
};
