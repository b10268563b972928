#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/panels.h"
#include "desktop/sdl_input.h"
#include "platform/services/ads.h"

struct SDL_Window;

namespace vx {
class Button;
class Sprite;
class Engine;
class World;
}  // namespace vx

namespace vx::desktop {

class AudioDevice;
class GlRenderer;
class RenderModule;

struct RunOptions {
  int frames = -1;          // quit after this many frames; negative: when the window closes
  std::string screenshot;   // the last frame as PNG; F12 writes numbered ones beside it
  std::string frame_times;  // each frame's time and the summary
};

// Frame time figures in milliseconds.
struct FrameStats {
  double median = 0, p95 = 0;
};
FrameStats frame_stats(std::vector<double> frame_ms);

// What Escape presses: the enabled button bound to "On_click_pauseBtn", or null.
Button* pause_control(const World& world);

// The game in a window: SDL2 window and OpenGL context, the renderer, the sound device, input
// and app events fed to the engine, the services' panels. Open it before the session (to know
// there is a display), attach the engine before the first scene loads, and let the session's
// engine go before this.
class Desktop {
 public:
  struct Options {
    int width = 1280, height = 720;
    bool hidden = false;
    bool gles = false;  // ask for GLES 3.0 first, as phones have it
  };
  // Null when there is no display or no OpenGL 3.3 / GLES 3.0; *why says which.
  static std::unique_ptr<Desktop> open(const Options& options, std::string* why);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  void attach(Engine& engine);
  // One frame: events, the engine's frame (which draws), the picture on screen. False once the
  // player closed the window.
  bool step();
  int run(const RunOptions& options);

  // Draws the current state again and reads it back (the screen's reader), or writes it as PNG.
  std::shared_ptr<Sprite> read_frame();
  bool capture(const std::string& path);
  glm::vec2 screen_size() const { return drawable_; }
  Panels& panels() { return panels_; }
  GlRenderer& renderer() { return *renderer_; }
  bool gles() const { return gles_; }

  // Engine side, called by the module.
  void on_input_phase();
  void render();
  void module_gone() { module_ = nullptr; }

 private:
  Desktop() = default;
  void handle(const SDL_Event& event);
  void update_sizes();
  void set_app_state(AppState state);
  void press_pause();
  void push(const InputEvent& event);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<AudioDevice> audio_;
  Panels panels_;
  EventTranslator translator_;
  Engine* engine_ = nullptr;
  RenderModule* module_ = nullptr;
  glm::vec2 drawable_{1280, 720};
  AppState app_state_ = AppState::Foreground;
  bool quit_ = false;
  bool gles_ = false;
  bool escape_ = false;
  bool shot_asked_ = false;      // F12 since the last frame
  std::set<int> game_pointers_;  // pointers the game saw pressed and not yet released
  double last_frame_ = -1;
  std::optional<glm::vec2> press_from_;  // pointer 0 held since there
  glm::vec2 pointer_at_{0.0f};
};

}  // namespace vx::desktop
