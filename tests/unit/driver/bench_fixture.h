#pragma once

#include <string>
#include <vector>

#include "driver/runner.h"
#include "driver/runner_hooks.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref_type.h"
#include "platform/scene/engine.h"
#include "platform/scene/run_static.h"
#include "platform/scene/transform.h"
#include "platform/ui/drag_area.h"

// Tiny scenes built in code for the runner's own tests. Scene 0 "Bench" holds
//   Root (BenchGadget#0: label "root", values 1 2 3, one slot, target Arm, peer BenchGadget#1)
//     Arm (tag "Player", BenchGadget#1: label "arm")
//     Hidden (inactive)
//   Lamp (Lamp: level 0.5)
//   Canvas
//     LampButton (the control Lamp.Toggle, 240 × 120 at the middle of the screen)
//     ShadeButton (Lamp.Shade: shows the Cover)
//     Cover (inactive: a panel over the left half of the screen)
//     SpareButton#0, SpareButton#1 (inactive, both bound to Lamp.Dim)
// Scene 1 "Yard" holds only the Lamp. Scene 2 "Room" is a walled 10 × 10 m room seen by a
// walking player (the game's FirstPersonController, a look area over the whole screen, started
// at (0, 0, -4) facing +z): a Crate at (3, 0, 3) and a Safe at (-3, 0, 3) inside a closed Vault.
// Scene 3 "Table" is a device on a table seen from 1.2 m: a Gadget (a body with a FrontKnob
// toward the eye and a BackPlate on its far side) that a drag on the TouchArea turns (rotate
// mode) or pans the view past within 0.2 m (move mode); the ModeSwitch control is
// BenchTurntable.Switch. Scene 4 "Shelf" is a fixed view from (0, 1.6, -4) along +z of a Crate
// at (3, 0, 3), and a Pillar at (0, 0, 0) hiding a Lantern behind it (both counting taps), under
// a Label that takes no taps. Scenes 5 "Trap", 6 "Faulty" and 7 "Alarm" each show one control in
// the middle of the screen, bound to BenchGadget.Bump (on a curtain that takes every other tap:
// nothing the player does changes what is seen), BenchGadget.Crash and BenchGadget.Complain.
namespace vx::driver_test {

enum class Mode { Idle, Busy, Broken };
VX_ENUM_NAMES(Mode, {Mode::Idle, "Idle"}, {Mode::Busy, "Busy"}, {Mode::Broken, "Broken"})

struct Slot {
  int amount = 0;
  Ref<SceneObject> part;
  VX_RECORD(Slot);
};

class BenchGadget : public Component {
  VX_CLASS(BenchGadget, Component)

 public:
  int count = 0;
  float speed = 1;
  std::string label;
  bool on = false;
  glm::vec3 offset{0};
  Color tint;
  Mode mode = Mode::Idle;
  Ref<SceneObject> target;
  Ref<BenchGadget> peer;
  std::vector<int> values;
  std::vector<Slot> slots;
  int ticks = 0;
  static inline RunStatic<int> total{0};

  void on_frame() override {
    if (on) ++ticks;
  }
  void Bump() {
    ++count;
    ++total;
  }
  void Add(int n) { count += n; }
  void Scale(float f) { speed *= f; }
  void Rename(std::string s) { label = std::move(s); }
  void Point(Ref<SceneObject> o) { target = o; }
  void SetMode(Mode m) { mode = m; }
  void Crash();     // a fault: an index out of range
  void Store();     // count into the preferences as "Count"
  void Roll();      // count = a draw in [1, 7)
  void Say();       // logs the label
  void Complain();  // logs the label as an error
  Routine Later();  // turns `on` after one second
};

class Lamp : public Component {
  VX_CLASS(Lamp, Component)

 public:
  float level = 0.5f;
  bool lit = false;
  Ref<SceneObject> shade;
  void Toggle() { lit = !lit; }
  void Dim() { level *= 0.5f; }
  void Shade() { shade->set_active(true); }
};

// Counts the presses that reach its object's collider.
class BenchTapCounter : public Component {
  VX_CLASS(BenchTapCounter, Component)

 public:
  int taps = 0;
  void on_pointer_down() override { ++taps; }
};

// Turns its object under a drag on `area` in rotate mode (a horizontal drag about the world z
// axis, a vertical one about the world x axis), or pans `view` sideways and up within 0.1 m in
// move mode; it reads the pointer's movement while the drag is under way, as the repair view's
// device and camera do.
class BenchTurntable : public Component {
  VX_CLASS(BenchTurntable, Component)

 public:
  bool rotate = false;
  Ref<DragArea> area;
  Ref<Transform> view;
  float degrees_per_pixel = 0.25f;
  float metres_per_pixel = 0.001f;

  void on_create() override;
  void on_frame() override;
  void Switch() { rotate = !rotate; }

 private:
  bool dragging_ = false;
  glm::vec3 view_home_{0.0f};
};

void register_bench_classes();
// Hooks that boot the bench scenes with the engine's input, interface, physics and cameras, and
// say where the Room's walking controls and the Table's drag area are.
driver::RunnerHooks bench_hooks();

// A scenario script played on the bench: its exit code, what it said and its trace file's text.
struct ScriptOutcome {
  int code = -1;
  std::string messages;
  std::string trace;
};
ScriptOutcome play_on_bench(const driver::RunnerOptions& options);

}  // namespace vx::driver_test
