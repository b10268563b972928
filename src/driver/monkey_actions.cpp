/*
 * Turns what a survey of the screen found into the next action of a random player, written as
 * lines of the player script. MonkeyHand::next weighs the possible actions, draws one and calls
 * its maker, which draws the details and aims at points that hit tests confirm where it can. The
 * weights of buttons depend on two memories: what was on screen at the last ordinary action, and
 * how earlier taps turned out, which the caller reports through tapped once an action has been
 * judged. MonkeyHand::probe draws nothing at random: it lists one try for each control, for
 * deciding whether a screen is stuck.
 */
#include "driver/monkey_actions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "driver/path_resolver.h"
#include "driver/player_sight.h"
#include "driver/player_taps.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace vx::driver {
namespace {

// Scripts get whole numbers, halves rounded away from zero: 2.5 becomes 3 and -2.5 becomes -3.
// Points are rounded before they are hit-tested, so that the point tested is the point written.
std::string number(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

std::string point_words(glm::vec2 p) { return number(p.x) + " " + number(p.y); }

// A script comment naming the object, for whoever reads the script. It has to come last on its
// line, since it would hide any words after it.
std::string note(const SceneObject& o) { return "  # " + object_name(o); }

std::optional<ScreenRect> rect_of(const World& world, const Component& c) {
  const UiRect* rect = c.component<UiRect>();
  return rect ? shown_rect(world, *rect) : std::nullopt;
}

// Stays one pixel clear of the screen's edges: on a 1920 by 1080 screen, (-40, 1200) becomes (1,
// 1079).
glm::vec2 on_screen(glm::vec2 p) { return glm::clamp(p, glm::vec2(1.0f), Screen::size() - 1.0f); }

// A button weighs kButtonWeight, kFreshFactor times that when it was not on screen at the
// action before (a control that has just come up is what a player taps), and less the more
// often a tap on it changed nothing (half after kDullTapsToHalve of them) or loaded a scene (a
// quarter after one, a seventh after two...), so that the monkey stays to try what it has not
// rather than leave by a door it knows. The buttons that were there before weigh together no
// more than kKnownButtonsWeight, all buttons no more than kButtonsWeight: a control that has
// just come up is often the next thing tapped.
constexpr double kButtonWeight = 6;
constexpr double kFreshFactor = 10;
constexpr double kKnownButtonsWeight = 30;
constexpr double kButtonsWeight = 72;
constexpr double kDullTapsToHalve = 4;
constexpr double kLoadsWeigh = 3;

// The walking keys, and keys no control of the game may be listening for.
constexpr std::array kWalkKeys = {"w", "a", "s", "d", "Up", "Down", "Left", "Right"};
constexpr std::array kOtherKeys = {"Escape", "Space", "Return", "Tab", "Backspace",
                                   "Shift",  "e",     "q",      "p"};

}  // namespace

const char* action_noun(ActionKind kind) {
  switch (kind) {
    case ActionKind::Tap:
      return "taps";
    case ActionKind::Drag:
      return "drags";
    case ActionKind::Pinch:
      return "pinches";
    case ActionKind::Wheel:
      return "wheel turns";
    case ActionKind::Key:
      return "keys";
    case ActionKind::Walk:
      return "walks";
    case ActionKind::Steer:
      return "steers";
    case ActionKind::Background:
      return "trips to the background";
    case ActionKind::Answer:
      return "answers of the outside world";
    case ActionKind::Restart:
      return "restarts";
    case ActionKind::Wait:
      return "waits";
  }
  return "?";
}

// The braces fix the order of the two draws, x before y, so a seed gives the same point with every
// compiler.
glm::vec2 MonkeyHand::screen_point() {
  const glm::vec2 size = Screen::size();
  return {std::floor(real(1, size.x - 1)), std::floor(real(1, size.y - 1))};
}

// Draws up to eight whole-pixel points between min and max and returns the first that fits, so a
// control partly covered by another is usually hit where it shows. The centre returned after eight
// misses is not tested: a caller that must know whether the point fits has to test it again.
template <class Fits>
glm::vec2 MonkeyHand::point_in(glm::vec2 min, glm::vec2 max, Fits fits) {
  for (int k = 0; k < 8; ++k) {
    const glm::vec2 p = on_screen({std::round(real(min.x, max.x)), std::round(real(min.y, max.y))});
    if (fits(p)) return p;
  }
  return glm::round((min + max) * 0.5f);
}

std::string MonkeyHand::seconds(double lo, double hi) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", real(lo, hi));
  return text;
}

// Draws a target in proportion to its weight. With weights 3, 1 and 2, a draw of 3 passes the
// first target, leaves 0 and picks the second. The list must not be empty; next sees to that by
// giving walks and steers no weight without targets.
const Survey::Target& MonkeyHand::weighted(const std::vector<Survey::Target>& targets) {
  int total = 0;
  for (const auto& t : targets) total += t.weight;
  int k = below(total);
  for (const auto& t : targets) {
    if (k < t.weight) return t;
    k -= t.weight;
  }
  return targets.back();
}

Action MonkeyHand::next(const Survey& s, const World& world) {
  const bool walking = s.mode == Survey::Mode::Walking;
  const bool repair = s.mode == Survey::Mode::RepairView;
  struct Choice {
    double weight;
    Action (MonkeyHand::*make)(const Survey&, const World&);
  };
  // A weight of zero also guards the maker: r is never below zero, so a choice without weight is
  // not made, and the makers can index their lists without checking for empty ones. A new choice
  // that needs something on screen must have weight zero when that is absent.
  const std::array<Choice, 15> choices{{
      {buttons_weight(s), &MonkeyHand::tap_button},
      {s.sliders.empty() ? 0.0 : 4.0, &MonkeyHand::use_slider},
      {s.areas.empty() ? 0.0 : 14.0, &MonkeyHand::drag_area},
      {std::min(12.0 * static_cast<double>(s.answering.size()), 24.0), &MonkeyHand::touch_object},
      {walking && !s.walk_targets.empty() ? 10.0 : 0.0, &MonkeyHand::walk},
      {walking ? 6.0 : 0.0, &MonkeyHand::walk_keys},
      {repair && !s.steer_targets.empty() ? 10.0 : 0.0, &MonkeyHand::steer},
      {repair ? 6.0 : 2.0, &MonkeyHand::pinch},
      {repair ? 5.0 : 2.0, &MonkeyHand::wheel},
      {5.0, &MonkeyHand::tap_anywhere},
      {3.0, &MonkeyHand::drag_anywhere},
      {2.0, &MonkeyHand::other_key},
      {4.0, &MonkeyHand::wait},
      {s.can_background ? 1.0 : 0.0, &MonkeyHand::background},
      {s.can_answer_ads || s.can_answer_share ? 1.0 : 0.0, &MonkeyHand::answer},
  }};
  // The share left over after every choice. With no controls on screen, outside walking and the
  // repair view, the choices add up to 18, so a restart comes about once in 73 draws (0.25 of
  // 18.25).
  double total = 0.25;  // a restart
  for (const Choice& c : choices) total += c.weight;
  double r = real(0, total);
  Action a{ActionKind::Restart, {"restart"}};
  for (const Choice& c : choices) {
    if (r < c.weight) {
      a = (this->*c.make)(s, world);
      // The pause gives the input time to show its effect, because the action is judged after its
      // last line has run.
      if (a.is_input()) a.lines.push_back("wait " + seconds(0.05, 0.8));
      break;
    }
    r -= c.weight;
  }
  // Has to follow the choice: the weights compare this survey with the one before, and remembering
  // it earlier would leave no button fresh.
  remember_shown(s);
  return a;
}

// An untried button weighs 60 when fresh and 6 otherwise. Four taps without effect halve the 6 to
// 3; one tap that loaded a scene brings it to 1.5, and such a button no longer counts as fresh.
double MonkeyHand::novelty(const Survey& s, const Button& b) const {
  const std::string name = s.scene + ": " + object_path(b.object());
  const auto it = taps_.find(name);
  const TapCount tapped = it == taps_.end() ? TapCount{} : it->second;
  const double fresh = is_fresh(s, b) ? kFreshFactor : 1;
  return fresh * kButtonWeight /
         (1.0 + tapped.dull / kDullTapsToHalve + kLoadsWeigh * tapped.loads);
}

// The caps decide how often some button is tapped, not which one: tap_button draws with the
// uncapped weights. Ten known, untried buttons add up to 60 and count as 30; one fresh button
// brings that to 90, which is cut to 72.
double MonkeyHand::buttons_weight(const Survey& s) const {
  double known = 0, fresh = 0;
  for (const Button* b : s.buttons) (is_fresh(s, *b) ? fresh : known) += novelty(s, *b);
  return std::min(std::min(known, kKnownButtonsWeight) + fresh, kButtonsWeight);
}

// The name joins scene and object path, and must be built as the caller builds it for tapped, or
// the counts would never be found.
bool MonkeyHand::is_fresh(const Survey& s, const Button& b) const {
  const std::string name = s.scene + ": " + object_path(b.object());
  const auto it = taps_.find(name);
  // A door is no new control, however often it comes up.
  return !shown_before_.contains(name) && (it == taps_.end() || it->second.loads == 0);
}

// A tap that changed the screen without loading a scene adds to neither count, so the button keeps
// its full weight.
void MonkeyHand::tapped(const std::string& control, bool changed, bool loaded) {
  if (!changed) ++taps_[control].dull;
  if (loaded) ++taps_[control].loads;
}

// Holds one survey, not a history: a button that goes away and comes back later is fresh again,
// unless it has loaded a scene. Probe actions do not pass through here.
void MonkeyHand::remember_shown(const Survey& s) {
  shown_before_.clear();
  for (const Button* b : s.buttons) shown_before_.insert(s.scene + ": " + object_path(b->object()));
}

Action MonkeyHand::tap_button(const Survey& s, const World& world) {
  double total = 0;
  for (const Button* c : s.buttons) total += novelty(s, *c);
  double draw = real(0, total);
  // Stands when rounding in the subtractions below leaves the draw just past the last button.
  Button* picked = s.buttons.back();
  for (Button* c : s.buttons) {
    if (draw < novelty(s, *c)) {
      picked = c;
      break;
    }
    draw -= novelty(s, *c);
  }
  Button& b = *picked;
  const ScreenRect r = rect_of(world, b).value_or(ScreenRect{});
  // Most taps land well inside; some near the edge, where a finger often lands.
  const glm::vec2 inset = r.size() * (chance(0.7) ? 0.25f : 0.02f);
  const glm::vec2 p = point_in(r.min + inset, r.max - inset,
                               [&](glm::vec2 q) { return button_at(world, q) == &b; });
  // The false means that the press is not known to land: the tap has an effect only if the
  // interface counted a click and the screen changed. The control's name lets the result come back
  // through tapped.
  Action a{ActionKind::Tap, {"tap " + point_words(p) + note(b.object())}, false};
  a.control = object_path(b.object());
  return a;
}

Action MonkeyHand::use_slider(const Survey& s, const World& world) {
  Slider& slider = *s.sliders[static_cast<std::size_t>(below(static_cast<int>(s.sliders.size())))];
  const ScreenRect r = rect_of(world, slider).value_or(ScreenRect{});
  const glm::vec2 p =
      point_in(r.min, r.max, [&](glm::vec2 q) { return slider_at(world, q) == &slider; });
  if (chance(0.5))
    return {ActionKind::Tap, {"tap " + point_words(p) + note(slider.object())}, true};
  // Up to the slider's full width either way, so a drag can reach or pass either end from wherever
  // it starts.
  const float along = std::round(real(-r.size().x, r.size().x));
  const int frames = 2 + below(20);
  return {ActionKind::Drag,
          {"drag " + number(along) + " 0 " + std::to_string(frames) + " from " + point_words(p) +
           note(slider.object())},
          true};
}

Action MonkeyHand::drag_area(const Survey& s, const World& world) {
  DragArea& area = *s.areas[static_cast<std::size_t>(below(static_cast<int>(s.areas.size())))];
  const ScreenRect r = rect_of(world, area).value_or(ScreenRect{});
  const glm::vec2 p =
      point_in(r.min, r.max, [&](glm::vec2 q) { return drag_area_at(world, q) == &area; });
  Action a = drag_from(ActionKind::Drag, p, 500, note(area.object()));
  // Tested again because point_in may have fallen back to a centre that something else covers. A
  // drag that does not reach the area must not count as having had an effect.
  a.presses_something = drag_area_at(world, p) == &area;
  return a;
}

Action MonkeyHand::touch_object(const Survey& s, const World&) {
  const Survey::Seen& seen =
      s.answering[static_cast<std::size_t>(below(static_cast<int>(s.answering.size())))];
  const glm::vec2 p = on_screen(glm::round(seen.point));
  // Some things answer a press and follow the finger while it is held.
  if (chance(0.4)) return drag_from(ActionKind::Drag, p, 600, note(*seen.object));
  return {ActionKind::Tap, {"tap " + point_words(p) + note(*seen.object)}, true};
}

Action MonkeyHand::walk(const Survey& s, const World& world) {
  const Survey::Target& t = weighted(s.walk_targets);
  std::optional<std::string> path = object_path_text(world, *t.object);
  // A target that has no path text cannot be named in a script line, so the player walks by keys
  // instead.
  if (!path) return walk_keys(s, world);
  return {
      ActionKind::Walk, {"try walk " + *path + " within " + std::to_string(3 + below(8))}, false};
}

Action MonkeyHand::walk_keys(const Survey&, const World&) {
  const std::string key = kWalkKeys[static_cast<std::size_t>(below(kWalkKeys.size()))];
  std::string other = kWalkKeys[static_cast<std::size_t>(below(kWalkKeys.size()))];
  Action a{ActionKind::Key, {"key " + key + " down"}, false};
  // The chance is drawn only when the two keys differ, since one key cannot be pressed twice at
  // once. Each key pressed here is released before the action ends, so none stays down into the
  // next one.
  const bool both = other != key && chance(0.25);
  if (both) a.lines.push_back("key " + other + " down");
  a.lines.push_back("wait " + seconds(0.1, 2.5));
  a.lines.push_back("key " + key + " up");
  if (both) a.lines.push_back("key " + other + " up");
  return a;
}

Action MonkeyHand::steer(const Survey& s, const World& world) {
  const Survey::Target& t = weighted(s.steer_targets);
  std::optional<std::string> path = object_path_text(world, *t.object);
  if (!path) return pinch(s, world);
  return {
      ActionKind::Steer, {"try steer " + *path + " within " + std::to_string(2 + below(7))}, false};
}

Action MonkeyHand::pinch(const Survey&, const World&) {
  const glm::vec2 centre = Screen::size() * 0.5f;
  // One draw per statement: the order of a call's arguments differs between compilers.
  const double dx = real(-300, 300);
  const double dy = real(-150, 150);
  const glm::vec2 at = glm::round(centre + glm::vec2(dx, dy));
  // The two distances are drawn independently, so the fingers move apart about as often as
  // together.
  const std::string from = number(static_cast<float>(real(40, 600)));
  const std::string to = number(static_cast<float>(real(40, 600)));
  return {
      ActionKind::Pinch,
      {"pinch " + from + " " + to + " " + std::to_string(2 + below(20)) + " at " + point_words(at)},
      false};
}

Action MonkeyHand::wheel(const Survey&, const World&) {
  // One to three notches, with the direction drawn apart, so a turn of zero notches cannot come
  // up.
  const int size = 1 + below(3);
  const int notches = chance(0.5) ? size : -size;
  return {ActionKind::Wheel, {"scroll " + std::to_string(notches)}, false};
}

Action MonkeyHand::tap_anywhere(const Survey&, const World&) {
  // Nothing is known about what lies under the point, so without a counted click even a changed
  // screen is not credited to this tap.
  return {ActionKind::Tap, {"tap " + point_words(screen_point())}, false};
}

Action MonkeyHand::drag_anywhere(const Survey&, const World&) {
  return drag_from(ActionKind::Drag, screen_point(), 700, "");
}

Action MonkeyHand::other_key(const Survey&, const World&) {
  return {ActionKind::Key,
          {std::string("key ") + kOtherKeys[static_cast<std::size_t>(below(kOtherKeys.size()))]},
          false};
}

Action MonkeyHand::wait(const Survey&, const World&) {
  return {ActionKind::Wait, {"wait " + seconds(0.1, 4)}, false};
}

// Leaving and returning are one action: the caller asks for another only when all its lines have
// run, so no other action falls while the app is away.
Action MonkeyHand::background(const Survey&, const World&) {
  return {ActionKind::Background,
          {"app background", "wait " + seconds(0.05, 5), "app foreground"},
          false};
}

Action MonkeyHand::answer(const Survey& s, const World&) {
  // The outside world mostly answers yes: ads are there and watched to the end.
  const bool yes = chance(0.7);
  // Without sharing, one of the three ads answers; without ads, the share answer; with both, any
  // of the four. One of them must be possible, which the weight in next ensures.
  const int which = !s.can_answer_share ? below(3) : !s.can_answer_ads ? 3 : below(4);
  switch (which) {
    case 0:
      return {ActionKind::Answer,
              {std::string("ads rewarded-video ") + (yes ? "available" : "unavailable")}};
    case 1:
      return {ActionKind::Answer,
              {std::string("ads rewarded-interstitial ") + (yes ? "available" : "unavailable")}};
    case 2:
      return {ActionKind::Answer, {std::string("ads reward ") + (yes ? "earned" : "not-earned")}};
    default:
      break;
  }
  constexpr std::array kShares = {"shared", "not-shared", "undetermined"};
  return {ActionKind::Answer,
          {std::string("share result ") +
           (yes ? "shared" : kShares[static_cast<std::size_t>(1 + below(2))])}};
}

Action MonkeyHand::drag_from(ActionKind kind, glm::vec2 from, float longest, std::string note) {
  const float length = static_cast<float>(real(15, longest));
  const float angle = static_cast<float>(real(0, 2 * M_PI));
  const glm::vec2 to =
      on_screen(glm::round(from + length * glm::vec2(std::cos(angle), std::sin(angle))));
  // Measured again after the end was clamped, so a drag near an edge is shorter than the length
  // drawn: 200 pixels to the left from x = 10 ends at x = 1, a move of -9.
  const glm::vec2 by = to - from;
  return {kind,
          {"drag " + number(by.x) + " " + number(by.y) + " " + std::to_string(2 + below(40)) +
           " from " + point_words(from) + note},
          false};
}

// Each try is built to make a visible change if its control works at all, because the caller
// reports a soft lock when none of them does.
std::vector<Action> MonkeyHand::probe(const Survey& s, const World& world) const {
  std::vector<Action> out;
  auto tap = [&](glm::vec2 p, const SceneObject& o, bool presses) {
    out.push_back(
        {ActionKind::Tap, {"tap " + point_words(on_screen(glm::round(p))) + note(o)}, presses});
  };
  for (Button* b : s.buttons) {
    tap(button_spot(world, *b).point.value_or(glm::vec2(0.0f)), b->object(), false);
    out.back().control = object_path(b->object());
  }
  for (Slider* slider : s.sliders) {
    const ScreenRect r = rect_of(world, *slider).value_or(ScreenRect{});
    // Aims at the far side of the slider's present value: 0.8 is sent to 0.1 and 0.3 to 0.9. The
    // jump is at least 0.4 of the range, so a working slider cannot seem stuck because it was
    // tapped where it already stood.
    const float t = slider->normalized_value() > 0.5f ? 0.1f : 0.9f;
    tap({r.min.x + r.size().x * t, r.center().y}, slider->object(), true);
  }
  for (DragArea* area : s.areas) {
    const ScreenRect r = rect_of(world, *area).value_or(ScreenRect{});
    std::optional<glm::vec2> from;
    // Searches a grid of seven by seven points, from one to seven eighths of each side, for one
    // where this area takes the press. An area covered at all of them gets no try.
    for (int i = 1; i < 8 && !from; ++i)
      for (int j = 1; j < 8 && !from; ++j) {
        const glm::vec2 p = glm::round(r.min + r.size() * glm::vec2(i, j) / 8.0f);
        if (drag_area_at(world, p) == area) from = p;
      }
    if (!from) continue;
    // The end is kept on screen and the move worked out from it: from (1900, 500) on a 1920 by
    // 1080 screen the drag is 19 by 90, not 160 by 90.
    const glm::vec2 to = on_screen(*from + glm::vec2(160, 90));
    out.push_back({ActionKind::Drag,
                   {"drag " + point_words(to - *from) + " 20 from " + point_words(*from) +
                    note(area->object())},
                   true});
  }
  for (const Survey::Seen& seen : s.answering) tap(seen.point, *seen.object, true);
  // Keys, pinches and the wheel are judged by changes to the view or the world, so they need no
  // word on whether they press something.
  if (s.mode == Survey::Mode::Walking)
    out.push_back({ActionKind::Key, {"key w down", "wait 0.50", "key w up"}});
  if (s.mode == Survey::Mode::RepairView) {
    out.push_back({ActionKind::Pinch, {"pinch 100 300 10"}});
    out.push_back({ActionKind::Wheel, {"scroll -2"}});
  }
  // Half a second for the change to show before the try is judged. It goes last because the soft
  // lock message quotes the first line of each try.
  for (Action& a : out) a.lines.push_back("wait 0.50");
  return out;
}

}  // namespace vx::driver
