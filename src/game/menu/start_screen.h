#pragma once

#include "platform/scene/component.h"

// The title screen's play control, standing in until the full main menu exists.
class StartScreen : public vx::Component {
  VX_CLASS(StartScreen, vx::Component)

 public:
  void Play();
};
