#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/command_feed.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"

namespace vx {
class Button;
class PrefsStore;
}  // namespace vx

namespace vx::driver {

// Where a recorded session's input comes from: the window's events, as the engine's, and whether
// the player has closed the window.
struct InputSource {
  std::function<std::vector<InputEvent>()> take;
  std::function<bool()> closed;
};

// A session the player plays, run as a player-mode script whose lines are made from the player's
// input as it comes, each written to the file as it runs: a tap on a control becomes `press`,
// other presses, moves and releases the mouse's `pointer` or a `finger`, keys `key`, the wheel
// `scroll`, the frames between them `frames N`. It begins with what the store holds (`pref set`
// lines) so that it replays the same trace headless on a fresh data folder, with the same seed.
// Frames run at most at the real rate, 60 a second.
class SessionRecorder final : public CommandFeed {
 public:
  SessionRecorder(std::filesystem::path out, InputSource source, std::uint64_t seed);
  ~SessionRecorder() override;
  // False (and why) when the file cannot be written.
  bool open(std::string& why);

  std::string file() const override { return out_.string(); }
  std::optional<Line> next(const RunState& run) override;

 private:
  // A mouse press on a control, held back until its release says whether it was a tap on it.
  struct HeldPress {
    std::string control;
    Ref<Button> button;
    std::vector<std::string> lines;  // the press and the moves since, as raw lines
  };
  void translate(const InputEvent& event, const RunState& run);
  void mouse_down(const InputEvent& event, const RunState& run);
  void mouse_up(const InputEvent& event, const RunState& run);
  void add_move(std::string line);
  Line emit(const std::string& text);
  void write_idle();
  void pace(double now);

  std::filesystem::path out_;
  InputSource source_;
  std::uint64_t seed_;
  std::ofstream file_;
  bool started_ = false;
  std::deque<std::string> ready_;
  std::optional<HeldPress> held_;
  std::set<int> fingers_;
  int idle_ = 0;  // frames run since the last line written
  int line_ = 0;
  std::optional<std::chrono::steady_clock::time_point> wall_start_;
  double run_start_ = 0;
};

// The `pref set` lines that give a fresh store what this one holds, in key order.
std::vector<std::string> store_lines(const PrefsStore& store);

}  // namespace vx::driver
