#pragma once

#include "platform/scene/component.h"
#include "platform/services/ads.h"

// The component of the persistent ad object: it brings the ad service up, shows the banner once
// the service is ready, and asks for an app-open ad each time the app returns to the foreground.
class Ad : public vx::Component {
  VX_CLASS(Ad, vx::Component)

 public:
  void on_create() override;

  void OnInitialized();
  // May run outside the main thread, so it touches no component: it only logs and queues its
  // work on the main thread.
  static void OnAppStateChanged(vx::AppState state);
};
