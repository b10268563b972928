#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/const_asset_type.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"
#include "platform/services/share.h"

using IsShared = std::function<void()>;

// Sharing a picture of the game through the share sheet: with the invitation text and this app's
// store address (a completed share runs the one-shot AppShared hook), or a capture of the screen
// saved under the date and time; and deleting the saved pictures.
class Sharing : public vx::Component {
  VX_CLASS(Sharing, vx::Component)

 private:
  std::string ScreenshotName = "screenshot.png";
  std::string url;

 public:
  static vx::RunStatic<vx::Ref<Sharing>> sharing;
  static vx::RunStatic<IsShared> AppShared;

  void on_start() override;

  // Without a texture the screen is captured once the frame is drawn.
  void ShareScreenshotWithText(std::shared_ptr<const vx::Sprite> texture);
  void ShareCallBack(vx::ShareResult shareResult, std::string shareTarget);
  void Screenshot();
  vx::Routine GetScreenshot();
  void Clear_SavedScreenShots();

 private:
  vx::Routine delayedShare(std::string screenShotPath);
  vx::Routine DelayedShare_Image(std::string screenShotPath);
  void Save_Screenshot(const vx::Sprite& screenshot);
  void share_image(const std::string& path);
  float width() const;
  float height() const;
};

// True, with an error line, once a picture has been awaited in vain for five seconds of waits:
// the share that waits for it gives up, and a file that comes later shares nothing.
bool waited_too_long(int waits, const std::string& path);
inline constexpr float kFileWaitStep = 0.05f;
