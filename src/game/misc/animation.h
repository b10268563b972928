#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"

// Publishes the last one started, and does nothing else.
class Animation : public vx::Component {
  VX_CLASS(Animation, vx::Component)

 public:
  static vx::RunStatic<vx::Ref<Animation>> instance;

  void on_start() override;
};
