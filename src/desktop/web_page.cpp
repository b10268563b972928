/*
 * Connects the game to the browser page around it by calling JavaScript functions with C linkage.
 * Saving is driven by the store: keep_progress() opens the page's side first and then has each
 * reported change call save_soon(). In a native build the same methods are empty, and in_browser()
 * tells the two apart.
 */
#include "desktop/web_page.h"

#include <string>
#include <vector>

#include "platform/services/application.h"
#include "platform/services/prefs_store.h"
#include "platform/services/share.h"

namespace vx::desktop {

#ifdef __EMSCRIPTEN__

// web/page_library.js
extern "C" {
void vx_page_open();
void vx_page_save_soon();
void vx_page_open_tab(const char* address);
void vx_page_first_frame();
int vx_page_share(const char* file, const char* text, const char* url);
}

bool WebPage::in_browser() { return true; }

void WebPage::keep_progress(PrefsStore& store) {
  vx_page_open();
  store.set_listener([](const PrefChange&) { save_soon(); });
}

void WebPage::save_soon() { vx_page_save_soon(); }

void WebPage::open_addresses_in_tabs() {
  Application::set_spawner([](const std::vector<std::string>& argv) {
    // The address is taken from the last argument, so a command without arguments is refused.
    if (argv.size() < 2) return false;
    vx_page_open_tab(argv.back().c_str());
    return true;
  });
}

void WebPage::first_frame_shown() { vx_page_first_frame(); }

std::string WebPage::share(const ShareRequest& request) {
  // Only the first file is shared; without one the page gets an empty name.
  const std::string file = request.files.empty() ? std::string() : request.files.front();
  return vx_page_share(file.c_str(), request.text.c_str(), request.url.c_str()) ? "web-share"
                                                                                : "download";
}

#else

bool WebPage::in_browser() { return false; }
void WebPage::first_frame_shown() {}
std::string WebPage::share(const ShareRequest&) { return {}; }
void WebPage::keep_progress(PrefsStore&) {}
void WebPage::save_soon() {}
void WebPage::open_addresses_in_tabs() {}

#endif

}  // namespace vx::desktop
