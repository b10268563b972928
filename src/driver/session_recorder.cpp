/*
 * Turns live input into script lines that are both written to a file and handed to the runner as
 * its commands. The first call of next queues a header and the stored preferences; later calls
 * translate new events into ready_ and give its lines out one at a time. With nothing queued it
 * answers one frame and counts it, and the count is written as one line before the next text. A
 * mouse press on a control that can be named waits in held_ until the release decides how it is
 * written. open has to come before next for the lines to reach the file.
 */
#include "driver/session_recorder.h"

#include <cmath>
#include <thread>

#include "driver/control_parse.h"
#include "driver/controls.h"
#include "driver/player_sight.h"
#include "driver/player_taps.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "driver/value_parse.h"
#include "platform/input/input_translator.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs_store.h"
#include "platform/ui/button.h"

namespace vx::driver {
namespace {

std::string at(glm::vec2 p) { return format_number(p.x) + " " + format_number(p.y); }

// How a script names the button: its first binding that names it alone, as `press` reads it.
std::optional<std::string> control_text(Engine& engine, Button& button) {
  for (const Binding& b : button.on_click) {
    const Component* target = b.target.get();
    if (!target || b.operation.empty()) continue;
    std::string text = target->class_info().name + "." + b.operation;
    if (b.argument == BindingArgument::Int)
      text += "(" + std::to_string(b.int_argument) + ")";
    else if (b.argument == BindingArgument::String)
      text += "(" + quote(b.string_argument) + ")";
    else if (b.argument != BindingArgument::None)
      continue;
    // Several buttons may share a binding, so the plain name is tried first and then the name with
    // this button's place among the matches: the third one gives "#2".
    std::vector<std::string> candidates{text};
    try {
      const std::vector<Button*> all =
          find_buttons(engine.world(), parse_control(lex_line(text), 0));
      for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k] == &button) candidates.push_back(text + "#" + std::to_string(k));
    } catch (const ScriptError&) {
      continue;
    }
    for (const std::string& candidate : candidates) {
      try {
        const Control control = parse_control(lex_line(candidate), 0);
        const ControlPick pick = pick_button(engine.world(), control, [&](Button& other) {
          return button_spot(engine.world(), other).why_not;
        });
        // A candidate counts when the lookup, run on the world as it is now, lands on this very
        // button; otherwise the next one is tried.
        if (pick.button == &button) return candidate;
      } catch (const ScriptError&) {
      }
    }
  }
  return std::nullopt;
}

// Whether `press CONTROL` would click it now.
bool pressable(Engine& engine, const std::string& control) {
  try {
    std::string why;
    // No answer from control_pressable counts as not pressable, as does a control text that does
    // not parse.
    return control_pressable(engine, parse_control(lex_line(control), 0), why).value_or(false);
  } catch (const ScriptError&) {
    return false;
  }
}

}  // namespace

SessionRecorder::SessionRecorder(std::filesystem::path out, InputSource source, std::uint64_t seed)
    : out_(std::move(out)), source_(std::move(source)), seed_(seed) {}

// Frames counted since the last line exist only in idle_, so without this the recording would lose
// its tail.
SessionRecorder::~SessionRecorder() { write_idle(); }

bool SessionRecorder::open(std::string& why) {
  file_.open(out_, std::ios::trunc);
  if (!file_) why = "cannot write the recording " + out_.string();
  return static_cast<bool>(file_);
}

CommandFeed::Line SessionRecorder::emit(const std::string& text) {
  // Pending frames go first to keep the order of events, and they advance line_, so the number
  // returned is this text's line in the file.
  write_idle();
  file_ << text << '\n';
  file_.flush();
  return {text, ++line_};
}

void SessionRecorder::write_idle() {
  if (idle_ == 0 || !file_) return;
  file_ << "frames " << idle_ << '\n';
  file_.flush();
  ++line_;
  idle_ = 0;
}

// Sleeps until as much wall time has passed as run time since the first call, which sets both
// origins. With run_start_ at 0.5, a now of 2.5 is due 2 seconds after wall_start_. Measuring from
// a fixed start keeps small delays from adding up.
void SessionRecorder::pace(double now) {
  using namespace std::chrono;
  if (!wall_start_) {
    wall_start_ = steady_clock::now();
    run_start_ = now;
  }
  const auto due =
      *wall_start_ + duration_cast<steady_clock::duration>(duration<double>(now - run_start_));
  std::this_thread::sleep_until(due);
}

std::optional<CommandFeed::Line> SessionRecorder::next(const RunState& run) {
  if (!started_) {
    started_ = true;
    const std::string seed = std::to_string(seed_);
    ready_ = {"# A session played in the window, recorded by `voltaryx --record " + file() +
                  " --seed " + seed + "`.",
              "# Replay it with `voltaryx --headless --script " + file() + " --seed " + seed + "`.",
              "player"};
    if (run.store)
      for (std::string& line : store_lines(*run.store)) ready_.push_back(std::move(line));
    // Queued after the preferences, so that they are in the store before the game starts.
    ready_.push_back("start");
  }
  // New events are taken once the earlier lines have gone out. The engine check also guards the
  // mouse handlers, which dereference run.engine.
  if (ready_.empty() && run.engine) {
    pace(run.now);
    if (source_.closed && source_.closed()) {
      // No release will come for a press held when the window closes, so its raw lines go out; the
      // feed ends once the queue is empty.
      if (held_) ready_.insert(ready_.end(), held_->lines.begin(), held_->lines.end());
      held_.reset();
      if (ready_.empty()) return std::nullopt;
    } else {
      for (const InputEvent& e : source_.take ? source_.take() : std::vector<InputEvent>{})
        translate(e, run);
    }
  }
  if (ready_.empty()) {
    // Frames with nothing from the player are counted and written as one line.
    ++idle_;
    return Line{"frames 1", line_ + 1};
  }
  const std::string text = std::move(ready_.front());
  ready_.pop_front();
  return emit(text);
}

void SessionRecorder::translate(const InputEvent& e, const RunState& run) {
  using T = InputEvent::Type;
  const bool mouse = e.pointer_id == 0 && e.button == 0;
  const std::string finger = "finger " + std::to_string(e.pointer_id);
  switch (e.type) {
    case T::PointerDown:
      if (mouse) return mouse_down(e, run);
      // The set records which fingers are down: a second down adds nothing, and a move or release
      // of a finger that is not in it is dropped.
      if (e.pointer_id > 0 && e.pointer_id <= 9 && fingers_.insert(e.pointer_id).second)
        ready_.push_back(finger + " down " + at(e.position));
      return;
    case T::PointerMove:
      if (e.pointer_id == 0) return add_move("pointer move " + at(e.position));
      if (fingers_.contains(e.pointer_id)) ready_.push_back(finger + " move " + at(e.position));
      return;
    case T::PointerUp:
    case T::PointerCancel:
      if (mouse) return mouse_up(e, run);
      if (fingers_.erase(e.pointer_id) > 0) ready_.push_back(finger + " up " + at(e.position));
      return;
    case T::Wheel:
      ready_.push_back("scroll " + format_number(e.notches));
      return;
    case T::KeyDown:
    case T::KeyUp:
      // Keys the game has no name for (the window's own, F12) do nothing in a script.
      if (is_key_name(e.key))
        ready_.push_back("key " + e.key + (e.type == T::KeyDown ? " down" : " up"));
      return;
  }
}

// Holds the press back when the button under it has a name that finds it again; otherwise the raw
// line is queued at once. No line goes out for a held press until mouse_up, or next on closing,
// settles it.
void SessionRecorder::mouse_down(const InputEvent& e, const RunState& run) {
  const std::string line = "pointer down " + at(e.position);
  Button* button = button_at(run.engine->world(), e.position);
  std::optional<std::string> control = button ? control_text(*run.engine, *button) : std::nullopt;
  if (!control) {
    ready_.push_back(line);
    return;
  }
  held_ = HeldPress{*control, Ref<Button>(button), {line}};
}

void SessionRecorder::mouse_up(const InputEvent& e, const RunState& run) {
  const std::string line = "pointer up " + at(e.position);
  if (!held_) {
    ready_.push_back(line);
    return;
  }
  // Taken out and cleared before the decision, so that both ways out leave no press held.
  HeldPress held = std::move(*held_);
  held_.reset();
  // A release over the same button is a tap on it: the script's word for it, when it would
  // click it now.
  if (held.button && button_at(run.engine->world(), e.position) == held.button.get() &&
      pressable(*run.engine, held.control)) {
    ready_.push_back("press " + held.control);
    return;
  }
  // Not a tap on that control after all: the press and its moves come out in their order, before
  // the release.
  ready_.insert(ready_.end(), held.lines.begin(), held.lines.end());
  ready_.push_back(line);
}

// Moves during a held press are all kept, as they may be needed as raw lines. Otherwise a move
// replaces the one queued just before it; a key or finger line between two moves keeps both.
void SessionRecorder::add_move(std::string line) {
  if (held_) {
    held_->lines.push_back(std::move(line));
    return;
  }
  // Of several moves in one frame only where the mouse ended matters.
  if (!ready_.empty() && ready_.back().rfind("pointer move ", 0) == 0)
    ready_.back() = std::move(line);
  else
    ready_.push_back(std::move(line));
}

std::vector<std::string> store_lines(const PrefsStore& store) {
  std::vector<std::string> lines;
  for (const std::string& key : store.keys()) {
    // Asking with two defaults tells the kinds apart: a stored int gives the same answer twice,
    // while falling back gives 1 and then 2.
    const bool is_int = store.get_int(key, 1) == store.get_int(key, 2);
    if (is_int) {
      lines.push_back("pref set int " + quote(key) + " " + std::to_string(store.get_int(key)));
      continue;
    }
    const float v = store.get_float(key);
    // Infinity and NaN go out as a comment line, which keeps the key visible in the recording
    // while the replay passes over it.
    if (std::isfinite(v))
      lines.push_back("pref set float " + quote(key) + " " + format_number(v));
    else
      lines.push_back("# pref " + quote(key) + " holds " + format_number(v) +
                      ", which a script cannot write");
  }
  return lines;
}

}  // namespace vx::driver
