#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Holds a scene's device, its templates and spawn points; readying a device is left empty.
class GameManager : public vx::Component {
  VX_CLASS(GameManager, vx::Component)

 public:
  vx::Ref<vx::SceneObject> current_device;
  std::vector<vx::Ref<vx::SceneObject>> device_Prefab;
  std::vector<vx::Ref<vx::SceneObject>> device_Spwan_Pos;
  int device_index = 0;
  int damage_index = 0;

  void on_start() override;
  void ready_device();
};
