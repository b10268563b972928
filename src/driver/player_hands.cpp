/*
 * Turns mouse, finger, wheel and key actions into translated input events and pushes them into the
 * engine's InputState. What is held is recorded before the matching event goes out, and it decides
 * whether a key change or mouse release is sent. The gestures chain these actions and run a frame
 * after each stage, so the game meets the stages one by one.
 */
#include "driver/player_hands.h"

#include "driver/script_error.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace vx::driver {

PlayerHands::PlayerHands(Engine& engine, std::function<void()> frame)
    : engine_(engine), frame_(std::move(frame)) {
  // Sizes are read once, so the screen must have its size before the hands are made.
  translator_.set_sizes(Screen::size(), Screen::size());
}

void PlayerHands::push(const std::vector<InputEvent>& events) {
  InputState* input = engine_.module<InputState>();
  if (!input) throw ScriptError("the game has no input to act on");
  for (const InputEvent& e : events) input->push(e);
}

void PlayerHands::mouse_to(glm::vec2 p) {
  mouse_ = p;
  push(translator_.mouse_moved(window(p)));
}

void PlayerHands::mouse_press(glm::vec2 p) {
  // Releases at the old position, before mouse_ changes, so that presses and releases stay paired.
  if (mouse_held_) mouse_release();
  mouse_ = p;
  mouse_held_ = true;
  push(translator_.mouse_button(0, true, window(p)));
}

void PlayerHands::mouse_release() {
  if (!mouse_held_) return;
  mouse_held_ = false;
  push(translator_.mouse_button(0, false, window(mouse_)));
}

void PlayerHands::finger_press(int finger, glm::vec2 p) {
  fingers_.insert(finger);
  push(translator_.finger_down(finger, translator_.finger_from_screen(p)));
}

void PlayerHands::finger_to(int finger, glm::vec2 p) {
  push(translator_.finger_moved(finger, translator_.finger_from_screen(p)));
}

void PlayerHands::finger_release(int finger, glm::vec2 p) {
  fingers_.erase(finger);
  push(translator_.finger_up(finger, translator_.finger_from_screen(p)));
}

void PlayerHands::wheel(float notches) { push(translator_.wheel(notches)); }

void PlayerHands::key(const std::string& name, bool down) {
  // Only a change passes: pressing a held key or releasing a free one sends nothing.
  if (down == keys_.contains(name)) return;
  if (down)
    keys_.insert(name);
  else
    keys_.erase(name);
  push(translator_.key(name, down));
}

void PlayerHands::let_go() {
  // Walks a copy, because key() erases from keys_ during the loop.
  for (const std::string& k : std::set<std::string>(keys_)) key(k, false);
  mouse_release();
}

void PlayerHands::tap(glm::vec2 p) {
  mouse_press(p);
  frame();
  mouse_release();
  frame();
}

void PlayerHands::drag(glm::vec2 from, glm::vec2 by, int frames) {
  // Keeps the division below from having a zero divisor.
  if (frames < 1) frames = 1;
  mouse_press(from);
  frame();
  for (int i = 1; i <= frames; ++i) {
    // Measured from the start, not accumulated: a `by` of (100, 0) over 4 frames gives offsets 25,
    // 50, 75, 100.
    mouse_to(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
    frame();
  }
  mouse_release();
  frame();
}

void PlayerHands::pinch(glm::vec2 centre, float from, float to, int frames) {
  if (frames < 1) frames = 1;
  if (mouse_held_) {
    mouse_release();
    frame();
  }
  // d is the gap between the fingers: 100 around x = 200 puts them at 150 and 250.
  auto place = [&](float d, bool press) {
    const glm::vec2 a = centre - glm::vec2(d / 2, 0), b = centre + glm::vec2(d / 2, 0);
    if (press) {
      finger_press(0, a);
      finger_press(1, b);
    } else {
      finger_to(0, a);
      finger_to(1, b);
    }
  };
  place(from, true);
  frame();
  for (int i = 1; i <= frames; ++i) {
    place(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames), false);
    frame();
  }
  // Matches the last move, where i equals frames and the gap is `to`.
  finger_release(0, centre - glm::vec2(to / 2, 0));
  finger_release(1, centre + glm::vec2(to / 2, 0));
  frame();
}

}  // namespace vx::driver
