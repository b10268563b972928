#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/reflection.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

// One removable part of a device, in the order in which the parts come out.
struct Parts {
  VX_RECORD(Parts);

  std::shared_ptr<vx::Sprite> Spriterender;
  vx::Ref<vx::SceneObject> part;
  int thisIndex = 0;
  int count = 0;
  int Totalcount = 0;
  bool Condition = true;
  glm::vec3 rotation{0.0f};
  bool isScrew = false;
  vx::Ref<vx::SceneObject> Screw;
  bool IsSolder = false;
  vx::Ref<vx::SceneObject> Solder;
};
