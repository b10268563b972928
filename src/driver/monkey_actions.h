#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "driver/monkey_survey.h"
#include "platform/core/uniform.h"

namespace vx::driver {

enum class ActionKind {
  Tap,
  Drag,
  Pinch,
  Wheel,
  Key,
  Walk,
  Steer,
  Background,
  Answer,
  Restart,
  Wait
};
inline constexpr int kActionKinds = 11;
// "tap", "drag", ... for the figures.
const char* action_noun(ActionKind kind);

// One thing the player does: the script lines that do it (each a command a player script may
// use), and whether what it presses at first is known to take presses (a slider, a drag area, an
// object that answers them: things that need no click to have been reached).
struct Action {
  Action() = default;
  Action(ActionKind k, std::vector<std::string> l, bool presses = false)
      : kind(k), lines(std::move(l)), presses_something(presses) {}

  ActionKind kind = ActionKind::Wait;
  std::vector<std::string> lines;
  bool presses_something = false;
  std::string control;  // the button it means to click, for the figures
  bool is_input() const {
    return kind != ActionKind::Background && kind != ActionKind::Answer &&
           kind != ActionKind::Restart && kind != ActionKind::Wait;
  }
};

// The monkey's choices: seeded, and drawn from a generator of its own, so that the game's random
// draws are the same whether it plays or its script is replayed. Taps lean toward the controls
// and objects on screen, walks and steers toward what the game tags; inputs end with a short
// look, so that what they did shows before the next one.
class MonkeyHand {
 public:
  explicit MonkeyHand(std::uint64_t seed) : random_(seed * 0x9e3779b97f4a7c15ull + 1) {}

  Action next(const Survey& survey, const World& world);
  // Every control on screen tried once, in scene order and without chance: a tap at each
  // button, slider and object that answers a press, a drag on each drag area, the walking keys
  // when walking, the zoom gestures in the repair view.
  std::vector<Action> probe(const Survey& survey, const World& world) const;
  // What a tap on a control ("Scene: path") came to: whether it changed what is seen, whether a
  // scene was loaded after it; a control that does nothing or leaves is drawn less from then on.
  void tapped(const std::string& control, bool changed, bool loaded);

 private:
  int below(int n) { return static_cast<int>(uniform_int(random_, 0, n - 1)); }
  double real(double lo, double hi) { return uniform_real(random_, lo, hi); }
  bool chance(double p) { return real(0, 1) < p; }
  glm::vec2 screen_point();
  // A point of the rectangle, in whole pixels, that `fits` accepts; its middle when none drawn
  // does.
  template <class Fits>
  glm::vec2 point_in(glm::vec2 min, glm::vec2 max, Fits fits);
  std::string seconds(double lo, double hi);
  const Survey::Target& weighted(const std::vector<Survey::Target>& targets);
  // How much a button weighs in the draw: less the more often it has been tapped.
  double novelty(const Survey& s, const Button& b) const;
  double buttons_weight(const Survey& s) const;
  // Not on screen at the action before, and never a door (a tap that loaded a scene).
  bool is_fresh(const Survey& s, const Button& b) const;
  void remember_shown(const Survey& s);

  // Each takes what it needs of the screen as it stands.
  Action tap_button(const Survey& s, const World& world);
  Action use_slider(const Survey& s, const World& world);
  Action drag_area(const Survey& s, const World& world);
  Action touch_object(const Survey& s, const World&);
  Action walk(const Survey& s, const World& world);
  Action walk_keys(const Survey&, const World&);
  Action steer(const Survey& s, const World& world);
  Action pinch(const Survey&, const World&);
  Action wheel(const Survey&, const World&);
  Action tap_anywhere(const Survey&, const World&);
  Action drag_anywhere(const Survey&, const World&);
  Action other_key(const Survey&, const World&);
  Action wait(const Survey&, const World&);
  Action background(const Survey&, const World&);
  Action answer(const Survey&, const World&);
  Action drag_from(ActionKind kind, glm::vec2 from, float longest, std::string note);

  RandomEngine random_;
  struct TapCount {
    int dull = 0;   // taps that changed nothing seen
    int loads = 0;  // taps after which a scene was loaded
  };
  std::map<std::string, TapCount> taps_;  // by "Scene: path"
  std::set<std::string> shown_before_;    // the buttons on screen at the action before
};

}  // namespace vx::driver
