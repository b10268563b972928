#pragma once

#include <string>

namespace vx {
class PrefsStore;
struct ShareRequest;
}  // namespace vx

namespace vx::desktop {

// The page around the game in a browser (all of it does nothing in a native build): progress
// written back to the page's IndexedDB after each change the store keeps, addresses opened in a
// new tab.
class WebPage {
 public:
  static bool in_browser();
  // After every change the store holds, the saved folder is written back to IndexedDB (one
  // write at a time, one more after it when changes came meanwhile).
  static void keep_progress(PrefsStore& store);
  static void save_soon();
  // Application::open_address's allowed addresses open in a new tab of the browser.
  static void open_addresses_in_tabs();
  // The request's picture and text to the browser's share sheet where it has one ("web-share"),
  // else the picture downloaded ("download"); what was used is the answer.
  static std::string share(const ShareRequest& request);
  // The page notes the time (Module.vxFirstFrame, ms since navigation began) for its figures.
  static void first_frame_shown();
};

}  // namespace vx::desktop
