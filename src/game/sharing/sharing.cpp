/*
 * Produces a PNG in the data folder, waits in a routine until the file exists, then opens the
 * share sheet on it. The invitation path reuses one file name and reports its result to
 * ShareCallBack; the capture path reads the screen itself, saves under a dated name and asks for
 * no result. Both waits poll every kFileWaitStep and give up through waited_too_long.
 */
#include "game/sharing/sharing.h"

#include "platform/content/settings.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/local_time.h"

using namespace vx;

vx::RunStatic<Ref<Sharing>> Sharing::sharing;
vx::RunStatic<IsShared> Sharing::AppShared;

VX_DEFINE_CLASS(Sharing)
void Sharing::describe(ClassBuilder<Sharing>& b) {
  b.field(VX_MEMBER(ScreenshotName), kRuntime)
      .field(VX_MEMBER(url), kRuntime)
      .static_field(VX_MEMBER(sharing))
      .op(VX_MEMBER(ShareScreenshotWithText))
      .op(VX_MEMBER(ShareCallBack))
      .op(VX_MEMBER(Screenshot))
      .op(VX_MEMBER(GetScreenshot))
      .op(VX_MEMBER(Clear_SavedScreenShots));
}

bool waited_too_long(int waits, const std::string& path) {
  constexpr int kMostWaits = 100;  // 5 seconds of 0.05-second waits
  if (waits < kMostWaits) return false;
  log::error("share: " + Files::trace_name(path) +
             " did not appear within 5 seconds; nothing is shared");
  return true;
}

void Sharing::on_start() { sharing = this; }

float Sharing::width() const { return static_cast<float>(Screen::width()); }
float Sharing::height() const { return static_cast<float>(Screen::height()); }

// ---- share with text ----

void Sharing::ShareScreenshotWithText(std::shared_ptr<const Sprite> texture) {
  Analytics::current().design_event(Application::product_name() + ":" + Application::version() +
                                    ":Share : Game Share");
  url = Settings::current().store_url;
  const std::string path = Files::data_folder().string() + "/" + ScreenshotName;
  // The wait in delayedShare only asks whether the file exists, so a picture left from an earlier
  // share would be sent before the new one is written.
  if (Files::exists(path)) Files::delete_file(path);
  if (!texture)
    Screen::capture_to_data_folder(ScreenshotName);
  else
    Files::write_file(path, encode_png(*texture));
  start_routine(delayedShare(path));
}

// The path is taken by value because the routine goes on after the caller's local string is gone.
Routine Sharing::delayedShare(std::string screenShotPath) {
  for (int waits = 0; !Files::exists(screenShotPath); ++waits) {
    if (waited_too_long(waits, screenShotPath)) co_return;
    co_await seconds(kFileWaitStep);
  }
  // The sheet can answer after this component is gone, so the callback holds a Ref and checks it.
  Ref<Sharing> self(this);
  ShareRequest()
      .set_callback([self](ShareResult result, const std::string& target) {
        if (Sharing* s = self.get()) s->ShareCallBack(result, target);
      })
      .add_file(screenShotPath)
      .set_subject("Voltaryx")
      .set_text("Explore and release your Inner artist as did I\n" + url + "\n")
      .show();
}

void Sharing::ShareCallBack(ShareResult shareResult, std::string) {
  // Any other result keeps the hook for a later share.
  if (shareResult != ShareResult::Shared || !AppShared) return;
  AppShared();
  // Cleared after the call, so a hook that the callback installs for the next share is dropped as
  // well.
  AppShared = nullptr;
}

// ---- capture and share ----

void Sharing::Screenshot() { start_routine(GetScreenshot()); }

Routine Sharing::GetScreenshot() {
  // The frame has to be fully drawn before its pixels are read.
  co_await end_of_frame();
  const int w = static_cast<int>(width()), h = static_cast<int>(height());
  std::shared_ptr<Sprite> screenshot = Screen::read_pixels(0, 0, w, h);
  if (!screenshot) co_return;
  Save_Screenshot(*screenshot);
}

void Sharing::Save_Screenshot(const Sprite& screenshot) {
  // Ending in ScreenshotName keeps the .png extension, which Clear_SavedScreenShots matches on.
  const std::string path = Files::data_folder().string() + "/" +
                           local_time_text("%d-%m-%Y_%H:%M:%S") + "_" + ScreenshotName;
  Files::write_file(path, encode_png(screenshot));
  start_routine(DelayedShare_Image(path));
}

Routine Sharing::DelayedShare_Image(std::string screenShotPath) {
  for (int waits = 0; !Files::exists(screenShotPath); ++waits) {
    if (waited_too_long(waits, screenShotPath)) co_return;
    co_await seconds(kFileWaitStep);
  }
  share_image(screenShotPath);
}

// Sets no callback, so a share made this way leaves AppShared untouched.
void Sharing::share_image(const std::string& path) {
  ShareRequest().add_file(path).set_subject("Subject goes here").set_text("Hello world!").show();
}

// ---- saved pictures ----

void Sharing::Clear_SavedScreenShots() {
  // Takes every PNG the listing finds in the data folder, whichever path saved it.
  for (const std::string& file : Files::list(Files::data_folder().string(), "*.png"))
    Files::delete_file(file);
}
