#pragma once

#include <memory>
#include <string>

#include "platform/core/reflection.h"
#include "platform/render/sprite.h"

// One repair order of the workshop's order table.
struct Clients {
  VX_RECORD(Clients);

  bool Isdone = false;
  bool isActive = false;
  std::string ClientName;
  std::string ShortDiscription;
  std::string longDiscription;
  std::shared_ptr<vx::Sprite> ClientImage;
  int JobReward = 0;
  std::string TasksToDo;
};
