#pragma once

#include <functional>
#include <string>

#include "platform/services/ads.h"
#include "platform/services/share.h"

namespace vx {

// What a desktop backend implements to show the outside services as visible stand-ins: a banner
// strip, a closable full-screen ad panel, a share panel. Headless has none; the services then
// answer from their configured answers. Callbacks may be called from the main thread only, any
// time later; the services move them to the next frame themselves.
class ServicePresenter {
 public:
  virtual ~ServicePresenter() = default;
  virtual void show_banner(BannerPosition position, BannerType type) = 0;
  virtual void hide_banner() = 0;
  // watched_to_end: a rewarded ad pays only when it is true.
  virtual void show_fullscreen_ad(FullscreenAd kind,
                                  std::function<void(bool watched_to_end)> on_closed) = 0;
  virtual void show_share_sheet(const ShareRequest& request,
                                std::function<void(ShareResult, std::string target)> on_result) = 0;
};

}  // namespace vx
