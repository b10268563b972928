#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_object.h"

// Publishes the last one started; holds the scene's damaged parts for whoever wants them.
class parts_Controller : public vx::Component {
  VX_CLASS(parts_Controller, vx::Component)

 public:
  static vx::RunStatic<vx::Ref<parts_Controller>> instance;
  std::vector<vx::Ref<vx::SceneObject>> damage_part;

  void on_start() override;
};
