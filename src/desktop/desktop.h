#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/frame_log.h"
#include "desktop/frame_pacer.h"
#include "desktop/frame_signature.h"
#include "desktop/panels.h"
#include "desktop/picture_quality.h"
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
    bool sound = true;  // false: no sound device is opened
    QualityChoice quality = QualityChoice::Auto;
  };
  // Null when there is no display or no OpenGL 3.3 / GLES 3.0; *why says which.
  static std::unique_ptr<Desktop> open(const Options& options, std::string* why);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  void attach(Engine& engine);
  // Only draws the engine's frames: no panels, no input from the window (a scenario script's
  // hands are its input). The engine may go before the desktop; a later one may be shown then.
  void show(Engine& engine);
  // One frame of a script shown in the window: the window's events are read and dropped, the
  // engine runs one frame of `seconds`, the picture goes on screen at once (no pacing).
  void scripted_frame(Engine& engine, double seconds);
  // true: scripted frames keep the window's input (as the engine's events, not pushed to it) for
  // take_input, and closing the window counts: a session played in the window and recorded.
  void set_takes_input(bool takes) { takes_input_ = takes; }
  std::vector<InputEvent> take_input() { return std::exchange(taken_, {}); }
  bool closed() const { return quit_; }
  // false: the engine's frames are not drawn, only the pictures asked for (captures, a script's
  // shots), so that a long script runs at nearly headless speed.
  void set_draws_frames(bool draws) { draws_frames_ = draws; }
  bool draws_frames() const { return draws_frames_; }
  // true: a frame is drawn only when its picture can differ from the one on screen (the player's
  // loop, `run`, without frame times).
  void set_draws_only_changes(bool only) { only_changes_ = only; }
  long frames_drawn() const { return drawn_; }
  // With frame times asked for: a name for the next frame, and the file at the end.
  void record_frame_times() { recording_ = true; }
  void mark_frame(std::string name) { frame_log_.mark(std::move(name)); }
  bool write_frame_times(const std::string& path) const;
  // One frame: events, the engine's frame (which draws), the picture on screen. False once the
  // player closed the window.
  bool step();
  int run(const RunOptions& options);
  // The window shows only `text` across its top, until the notice's time is up or the player
  // closes it; for a game that cannot start.
  void show_notice(const std::string& text);

  // Draws the current state again and reads it back (the screen's reader), or writes it as PNG.
  std::shared_ptr<Sprite> read_frame();
  bool capture(const std::string& path);
  glm::vec2 screen_size() const { return drawable_; }
  Panels& panels() { return panels_; }
  GlRenderer& renderer() { return *renderer_; }
  bool gles() const { return gles_; }

  // Engine side, called by the module.
  // The frame's picture; in the player's loop only when it can differ from the one shown.
  void render();
  void module_gone() {
    module_ = nullptr;
    engine_ = nullptr;
  }

 private:
  Desktop() = default;
  void handle(const SDL_Event& event);
  void update_sizes();
  void set_app_state(AppState state);
  void push(const InputEvent& event);
  // The frame's time (its work, drawn to the end), then the picture on screen; nothing when the
  // frame drew nothing.
  void finish_frame(double start);
  // The frame's lists as they stand (an empty frame without an engine).
  FrameLists gather();
  void decode_pictures(const FrameLists& frame);
  void draw_picture(const FrameLists& frame);
  // False when the picture would be the one on screen (see frame_signature.h).
  bool picture_changed(const FrameLists& frame);
  std::string drawn_so_far() const;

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
  bool shot_asked_ = false;  // F12 since the last frame
  bool takes_input_ = false;
  std::vector<InputEvent> taken_;
  std::set<int> game_pointers_;  // pointers the game saw pressed and not yet released
  double last_frame_ = -1;
  FramePacer pacer_;
  FrameLog frame_log_;
  bool recording_ = false;
  bool draws_frames_ = true;
  // The content's pictures are decoded side by side: those of the first frame before it is
  // drawn, the rest before the next.
  enum class Decoded { None, FirstFrame, All };
  Decoded decoded_ = Decoded::None;
  bool only_changes_ = false;  // skip drawing frames whose picture is the one shown
  bool spoiled_ = true;        // what is on screen may be gone: draw the next frame whatever
  bool drew_ = false;          // this frame drew a picture, to be put on screen
  FrameGatherer gatherer_;
  std::uint64_t shown_ = 0;  // the signature of the picture on screen
  double shown_at_ = 0;
  long frames_ = 0, drawn_ = 0;
};

}  // namespace vx::desktop
