#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Makes the persistent ad object once per run: the first scene that holds it copies the
// template; every later load of such a scene finds GlobalValues.adsActive set and does nothing.
class Ads : public vx::Component {
  VX_CLASS(Ads, vx::Component)

 public:
  vx::Ref<vx::SceneObject> myAds;

  void on_create() override;
};
