/*
 * Writes the picture to a PNG in the cache folder and opens the share sheet with that file. The
 * work runs as a routine that resumes at the end of the frame.
 */
#include "game/sharing/share.h"

#include <string>

#include "platform/core/log.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/share.h"

using namespace vx;

VX_DEFINE_CLASS(Share)
void Share::describe(ClassBuilder<Share>& b) {
  b.field(VX_MEMBER(ss), kSerialized | kOptional).op(VX_MEMBER(ON_Click_share));
}

void Share::ON_Click_share() { start_routine(TakeScreenshotAndShare()); }

Routine Share::TakeScreenshotAndShare() {
  co_await end_of_frame();
  // Tested after the wait, so of two presses in one frame the second also finds the picture gone.
  if (!ss) {
    log::warning("Share: the picture was let go after the first share; nothing is shared");
    co_return;
  }
  const std::string path = (Files::cache_folder() / "shared img.png").string();
  Files::write_file(path, encode_png(*ss));
  // The request needs only the file, so the picture can go once it is encoded.
  ss.reset();
  ShareRequest()
      .add_file(path)
      .set_subject("Subject goes here")
      .set_text("Hi! Lets Play a Big Game!")
      .set_url(Application::identifier())
      .set_callback([](ShareResult result, const std::string& target) {
        log::info(std::string("Share result: ") + to_string(result) + ", selected app: " + target);
      })
      .show();
}
