#pragma once

#include <memory>

#include "platform/core/const_asset_type.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

// Shares a picture given in the scene, with a fixed invitation. The picture is let go after its
// first share, so a second press finds none and shares nothing.
class Share : public vx::Component {
  VX_CLASS(Share, vx::Component)

 public:
  std::shared_ptr<const vx::Sprite> ss;

  void ON_Click_share();

 private:
  vx::Routine TakeScreenshotAndShare();
};
