#include "desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include "desktop/audio_device.h"
#include "desktop/gl.h"
#include "desktop/gl_renderer.h"
#include "desktop/web_page.h"
#include "platform/content/asset_library.h"
#include "platform/core/log.h"
#include "platform/core/stop_request.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_module.h"

namespace vx::desktop {

// Lets the desktop draw at the engine's render point.
class RenderModule final : public Module {
 public:
  explicit RenderModule(Desktop* d) : desktop_(d) {}
  ~RenderModule() override {
    if (desktop_) desktop_->module_gone();
  }
  void on_phase(Phase phase) override {
    if (!desktop_) return;
    if (phase == Phase::Render && desktop_->draws_frames()) desktop_->render();
  }
  Desktop* desktop_;
};

namespace {

double seconds_now() {
  using namespace std::chrono;
  // The steady clock does not jump when the system time is set, so differences between two
  // readings are real elapsed time.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Seconds since this process started, from the kernel's record of its start (in a browser: since
// the page's navigation began).
double seconds_since_process_start() {
#ifdef __EMSCRIPTEN__
  return emscripten_get_now() / 1000.0;
#else
  std::ifstream in("/proc/self/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto paren = all.rfind(')');
  if (paren == std::string::npos) return -1;
  std::istringstream rest(all.substr(paren + 2));
  std::string field;
  // After the name come the state (field 3) and the rest; the start time is field 22.
  for (int i = 3; i < 22 && rest >> field;) ++i;
  unsigned long long start_ticks = 0;
  if (!(rest >> start_ticks)) return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return boot - static_cast<double>(start_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
#endif
}

// Reads the peak resident memory from the kernel's VmHWM line. atol skips the blanks before the
// number and stops at the unit after it; -1 means the line was not found.
long peak_rss_kb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// A frame is drawn at least this often even when nothing seems to change, in case something
// the signature does not see did.
constexpr double kRedrawSeconds = 1.0;

// Window events after which the picture on screen may be damaged or gone.
bool spoils_picture(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return true;
    default:
      return false;
  }
}

// Asks for GLES 3.0 or core OpenGL 3.3. The attributes apply to the next context created, so they
// are set first; after a failure the function can be called again for the other kind.
bool create_context(SDL_Window* w, bool gles, void** context) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  *context = SDL_GL_CreateContext(w);
  return *context != nullptr;
}

}  // namespace

namespace {

// SDL falls back to drivers that draw nowhere when there is no display; a player would see
// nothing, so those count only when asked for by name.
bool draws_nowhere(const char* driver) {
  // SDL gives a null name when no video driver is running, and a string cannot be built from null.
  const std::string d = driver ? driver : "";
  return d == "offscreen" || d == "dummy" || d == "evdev";
}

}  // namespace

std::unique_ptr<Desktop> Desktop::open(const Options& o, std::string* why) {
  constexpr const char* kNoDisplay =
      "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  if (!WebPage::in_browser() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("SDL_VIDEODRIVER")) {
    if (why) *why = kNoDisplay;
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (why) *why = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (draws_nowhere(SDL_GetCurrentVideoDriver()) && !std::getenv("SDL_VIDEODRIVER")) {
    // SDL sometimes gives up on a display that is there (seen with a fresh Xvfb): ask for it by
    // name once before deciding there is none.
    SDL_Quit();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") ? "x11" : "wayland");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
        draws_nowhere(SDL_GetCurrentVideoDriver())) {
      if (why) *why = std::string("no display found (") + SDL_GetError() + ")";
      SDL_Quit();
      return nullptr;
    }
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // WebGL resolves a multisampled picture into the page's framebuffer only when it has alpha.
  if (WebPage::in_browser()) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  std::unique_ptr<Desktop> d(new Desktop());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  d->window_ = SDL_CreateWindow("Voltaryx", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
  if (!d->window_) {
    if (why) *why = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  bool gles = o.gles || WebPage::in_browser();
  if (!create_context(d->window_, gles, &d->context_)) {
    gles = !gles;
    if (!create_context(d->window_, gles, &d->context_)) {
      if (why) *why = std::string("no OpenGL 3.3 or GLES 3.0 (") + SDL_GetError() + ")";
      return nullptr;
    }
  }
  // Adaptive vsync where the driver has it (a late frame is shown at once), else plain vsync.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(d->window_, &mode) == 0) d->pacer_ = FramePacer(mode.refresh_rate);
  d->renderer_ = std::make_unique<GlRenderer>(gles, o.quality);
  d->gles_ = gles;
  if (!d->renderer_->ok()) {
    if (why) *why = "the shaders do not build on this OpenGL";
    return nullptr;
  }
  if (o.sound) d->audio_ = std::make_unique<AudioDevice>();
  d->update_sizes();
  Screen::set_reader([raw = d.get()] { return raw->read_frame(); });
  return d;
}

// The order matters: the renderer goes while its GL context still exists, the context before its
// window, and SDL last, after the audio device has closed its part of it.
Desktop::~Desktop() {
  if (module_) module_->desktop_ = nullptr;
  Screen::set_reader({});
  audio_.reset();
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Desktop::attach(Engine& engine) {
  engine_ = &engine;
  module_ = &engine.add_module(std::make_unique<RenderModule>(this));
  set_service_presenter(engine, &panels_);
  update_sizes();
  if (WebPage::in_browser()) {
    WebPage::open_addresses_in_tabs();
    if (PrefsStore* prefs = Prefs::bound()) WebPage::keep_progress(*prefs);
  }
}

// Like attach, but leaves the service presenter as it is, so the panels do not take that role.
void Desktop::show(Engine& engine) {
  engine_ = &engine;
  module_ = &engine.add_module(std::make_unique<RenderModule>(this));
  update_sizes();
}

void Desktop::scripted_frame(Engine& engine, double seconds) {
  const double start = seconds_now();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_sizes();
    if (!takes_input_) continue;
    if (e.type == SDL_QUIT) quit_ = true;
    for (const InputEvent& ev : translator_.translate(e)) taken_.push_back(ev);
  }
  engine.frame(seconds);
  renderer_->end_frame();
  if (draws_frames_) finish_frame(start);
}

void Desktop::finish_frame(double start) {
  if (!std::exchange(drew_, false)) return;
  if (recording_) {
    glFinish();
    frame_log_.add((seconds_now() - start) * 1000.0);
  }
  SDL_GL_SwapWindow(window_);
  if (!frame_log_.has_first_frame()) {
    frame_log_.set_first_frame(seconds_since_process_start());
    WebPage::first_frame_shown();
  }
}

bool Desktop::write_frame_times(const std::string& path) const {
  if (frame_log_.write(path, peak_rss_kb())) return true;
  log::error("cannot write the frame times " + path);
  return false;
}

void Desktop::update_sizes() {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  // The window's size is in screen units and the drawable's in pixels; on a high-density display
  // 800x600 may have 1600x1200 pixels. The translator gets both to convert event positions. At
  // least 1 keeps later divisions by the size from meeting zero.
  drawable_ = {static_cast<float>(std::max(dw, 1)), static_cast<float>(std::max(dh, 1))};
  translator_.set_sizes({static_cast<float>(ww), static_cast<float>(wh)}, drawable_);
  Screen::set_size(static_cast<int>(drawable_.x), static_cast<int>(drawable_.y));
  Input::set_screen_size(drawable_);
}

void Desktop::set_app_state(AppState state) {
  // Several window events can report the same state, and listeners should hear of a change once.
  if (state == app_state_) return;
  app_state_ = state;
  if (state == AppState::Foreground) spoiled_ = true;
  if (state == AppState::Background) Prefs::save();
  if (engine_)
    if (AdService* ads = engine_->module<AdService>()) ads->app_state_notifier().notify(state);
}

void Desktop::push(const InputEvent& e) {
  InputState* input = engine_ ? engine_->module<InputState>() : nullptr;
  if (!input) return;
  using T = InputEvent::Type;
  const bool touch = e.pointer_id != 0 || e.button == 0;
  if (e.type == T::PointerDown && touch) game_pointers_.insert(e.pointer_id);
  if ((e.type == T::PointerUp || e.type == T::PointerCancel) && touch)
    game_pointers_.erase(e.pointer_id);
  input->push(e);
}

void Desktop::handle(const SDL_Event& e) {
  if (e.type == SDL_QUIT) quit_ = true;
  if (spoils_picture(e)) spoiled_ = true;
  if (e.type == SDL_WINDOWEVENT &&
      (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
    update_sizes();
  if (std::optional<AppState> s = app_state_change(e)) set_app_state(*s);
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) shot_asked_ = true;

  for (const InputEvent& ev : translator_.translate(e)) {
    using T = InputEvent::Type;
    const bool pointer_press = ev.type == T::PointerDown;
    const bool pointer_release = ev.type == T::PointerUp || ev.type == T::PointerCancel;
    // The panels see presses and releases first; a press they take never reaches the game.
    if (pointer_press && panels_.pointer_down(ev.position, drawable_)) continue;
    if (pointer_release && !game_pointers_.contains(ev.pointer_id) &&
        panels_.pointer_up(ev.position, drawable_))
      continue;
    if (panels_.modal() && !pointer_release && ev.type != T::KeyUp) continue;
    push(ev);
  }
}

FrameLists Desktop::gather() {
  if (!engine_) return {};
  const UiModule* ui = engine_->module<UiModule>();
  const Button* held = ui ? ui->held_button() : nullptr;
  return gatherer_.gather(engine_->world(), held ? held->target_image.get() : nullptr);
}

bool Desktop::picture_changed(const FrameLists& frame) {
  const std::uint64_t signature = frame_signature(frame, {drawable_, panels_.signature()});
  const double now = seconds_now();
  // With the same signature, a picture shown at 10.0 s is kept at 10.5 s and drawn again at 11.0
  // s. The stored values change only when drawing is due, so the second is counted from the last
  // redraw.
  if (!spoiled_ && signature == shown_ && now - shown_at_ < kRedrawSeconds) return false;
  spoiled_ = false;
  shown_ = signature;
  shown_at_ = now;
  return true;
}

void Desktop::render() {
  const FrameLists frame = gather();
  if (only_changes_ && !picture_changed(frame)) return;
  draw_picture(frame);
}

void Desktop::decode_pictures(const FrameLists& frame) {
  if (decoded_ == Decoded::All) return;
  // Rather than one by one as each is first drawn; the first frame shows few of them (the
  // workshop: 14 of 115), so it waits only for those.
  const bool first = decoded_ == Decoded::None;
  decoded_ = first ? Decoded::FirstFrame : Decoded::All;
  const std::unordered_set<const Sprite*> shown =
      first ? shown_pictures(frame) : std::unordered_set<const Sprite*>{};
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const auto& asset : AssetLibrary::current().cached(Sprite::asset_kind())) {
    auto sprite = std::dynamic_pointer_cast<Sprite>(asset);
    if (!first || shown.contains(sprite.get())) sprites.push_back(std::move(sprite));
  }
  decode_all(sprites, std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void Desktop::draw_picture(const FrameLists& frame) {
  decode_pictures(frame);
  drew_ = true;
  renderer_->begin_frame(glm::ivec2(drawable_));
  if (engine_) {
    renderer_->draw_world(frame);
    renderer_->draw_interface(frame);
  }
  panels_.draw(*renderer_, drawable_);
}

std::shared_ptr<Sprite> Desktop::read_frame() {
  draw_picture(gather());
  // A capture the game takes during its frame shows the state of that moment, not necessarily
  // the frame's end: the frame's own picture is drawn after it whatever the signature says.
  spoiled_ = true;
  glFinish();
  auto frame = std::make_shared<Sprite>();
  frame->width = renderer_->size().x;
  frame->height = renderer_->size().y;
  frame->pixels() = renderer_->read_pixels();
  return frame;
}

bool Desktop::capture(const std::string& path) {
  const std::shared_ptr<Sprite> frame = read_frame();
  return write_png(path, frame->width, frame->height, frame->pixels());
}

bool Desktop::step() {
  const double now = seconds_now();
  const double dt = last_frame_ < 0 ? Engine::kHeadlessFrame : std::min(now - last_frame_, 0.25);
  last_frame_ = now;
  drew_ = false;
  ++frames_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  // A panel that opened over a held press ends that press for the game.
  if (panels_.modal())
    for (int id : std::set<int>(game_pointers_))
      push(InputEvent::cancel(id, engine_ && engine_->module<InputState>()
                                      ? engine_->module<InputState>()->pointer_position()
                                      : glm::vec2(0.0f)));
  if (PrefsStore* prefs = Prefs::bound())
    if (std::string notice = prefs->take_notice(); !notice.empty()) panels_.show_notice(notice);
  panels_.update(dt);
  if (engine_) engine_->frame(dt);
  if (audio_) audio_->update();
  if (drew_) {
    ++drawn_;
    renderer_->end_frame();
  }
  return !quit_ && !stop_requested();
}

std::string Desktop::drawn_so_far() const {
  return "frames drawn: " + std::to_string(drawn_) + " of " + std::to_string(frames_);
}

void Desktop::show_notice(const std::string& text) {
  update_sizes();
  panels_.show_notice(text);
  while (!panels_.notice().empty()) {
    const double start = seconds_now();
    if (!step()) break;
    draw_picture(gather());
    renderer_->end_frame();
    finish_frame(start);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
}

#ifdef __EMSCRIPTEN__
// The page calls one frame per animation frame; nothing here waits. This returns at once, and
// the desktop and the game must outlive main() (the page keeps running after it).
int Desktop::run(const RunOptions&) {
  set_draws_only_changes(true);
  emscripten_set_main_loop_arg(
      [](void* self) {
        auto* d = static_cast<Desktop*>(self);
        const double start = seconds_now();
        d->step();
        d->finish_frame(start);
      },
      this, 0, 0);
  return 0;
}
#else
namespace {

// shot.png, 3 -> shot-3.png
std::string numbered(const std::string& path, int n) {
  const std::size_t dot = path.rfind('.');
  // A dot in a folder name is not an extension: "out.d/shot" with 2 becomes "out.d/shot-2".
  const std::size_t slash = path.find_last_of('/');
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = has_ext ? path.substr(0, dot) : path;
  return stem + "-" + std::to_string(n) + (has_ext ? path.substr(dot) : "");
}

}  // namespace

int Desktop::run(const RunOptions& o) {
  recording_ = !o.frame_times.empty();
  // Frame times are of drawn frames, so that runs stay comparable.
  set_draws_only_changes(!recording_);
  int shots = 0;
  for (int i = 0; o.frames < 0 || i < o.frames; ++i) {
    const double start = seconds_now();
    const bool go_on = step();
    const bool last = !go_on || (o.frames >= 0 && i + 1 == o.frames);
    if (last && !o.screenshot.empty() && !capture(o.screenshot))
      log::error("cannot write the screenshot " + o.screenshot);
    if (std::exchange(shot_asked_, false) && !o.screenshot.empty()) {
      const std::string path = numbered(o.screenshot, ++shots);
      if (!capture(path)) log::error("cannot write the screenshot " + path);
      frame_log_.mark(std::to_string(shots));
      log::info(path + ": " + drawn_so_far());
    }
    finish_frame(start);
    if (!go_on) break;
    // A minimised window has no vsync to wait for either.
    if (const double wait = pacer_.wait(start, seconds_now()); wait > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  if (recording_) write_frame_times(o.frame_times);
  set_draws_only_changes(false);
  log::info(drawn_so_far());
  return 0;
}
#endif

}  // namespace vx::desktop
