#pragma once

// The game in a real window for a test: a session on a content folder, the desktop loop stepped
// frame by frame, SDL events pushed as a player's would be, and the sound written to a file by
// SDL's disk driver so that what is heard can be measured.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/session.h"
#include "desktop/desktop.h"
#include "game/game_registry.h"
#include "platform/audio/audio.h"
#include "platform/content/content_error.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace vx::desktop {

class WindowFixture : public testing::Test {
 protected:
  // tag names the scratch files of this fixture: data folder and sound file.
  void open_game(const std::filesystem::path& content, const std::string& tag) {
    tag_ = tag;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio_file().c_str(), 1);
    std::string why;
    desktop_ = Desktop::open({}, &why);
    if (!desktop_) GTEST_SKIP() << why;
    set_content_root(content);
    data_ = std::filesystem::temp_directory_path() / ("vx-" + tag + "-data");
    std::filesystem::remove_all(data_);
    session_ = std::make_unique<app::Session>(app::SessionOptions{data_, 0, false});
    ASSERT_TRUE(session_->content_errors().empty()) << to_text(session_->content_errors());
    desktop_->attach(session_->engine());
    ASSERT_TRUE(session_->boot());
    frames(3);
  }
  void TearDown() override {
    session_.reset();
    desktop_.reset();
    Mixer::instance().reset();
  }

  std::string audio_file() const {
    return (std::filesystem::temp_directory_path() / ("vx-" + tag_ + ".raw")).string();
  }
  // Runs frames until the sound device has written `seconds` more of sound (48 kHz stereo,
  // 16 bits), then returns the loudest sample of the last tenth of a second.
  int loudest_after(double seconds) {
    constexpr std::uintmax_t kBytesPerSecond = 48000 * 2 * 2;
    const std::uintmax_t start = std::filesystem::file_size(audio_file());
    const std::uintmax_t want = start + static_cast<std::uintmax_t>(seconds * kBytesPerSecond);
    for (int i = 0; i < 3000 && std::filesystem::file_size(audio_file()) < want; ++i) {
      frames(1);
      SDL_Delay(2);
    }
    std::ifstream in(audio_file(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t tail = std::min(bytes.size(), static_cast<std::size_t>(kBytesPerSecond / 10));
    int loudest = 0;
    for (std::size_t i = bytes.size() - tail; i + 1 < bytes.size(); i += 2) {
      std::int16_t v;
      std::memcpy(&v, &bytes[i], 2);
      loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    return loudest;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) desktop_->step();
  }
  SceneObject* find(std::string_view name) { return session_->engine().world().find(name); }
  // Screen pixels (bottom-left origin) to the window's (top-left origin).
  void mouse(Uint32 type, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x);
    const int y = static_cast<int>(desktop_->screen_size().y - screen.y);
    SDL_Event e{};
    if (type == SDL_MOUSEMOTION) {
      e.type = type;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    }
    e.button.windowID = 0;
    SDL_PushEvent(&e);
  }
  // A press and release at one point, a frame apart.
  void click(glm::vec2 screen) {
    mouse(SDL_MOUSEMOTION, screen);
    mouse(SDL_MOUSEBUTTONDOWN, screen);
    frames(1);
    mouse(SDL_MOUSEBUTTONUP, screen);
    frames(1);
  }
  // Steps the loop (in real time) until done() holds, for at most `seconds`.
  template <class Done>
  bool frames_until(Done done, double seconds = 5) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (!done()) {
      if (SDL_GetTicks64() > end) return false;
      frames(1);
      SDL_Delay(5);
    }
    return true;
  }
  void window_event(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<app::Session> session_;
  std::filesystem::path data_;
  std::string tag_ = "desktop-window-test";
};

}  // namespace vx::desktop
