/*
 * Builds the eight test scenes in code and gives the script runner the hooks to boot and drive
 * them. Boot picks a row of kScenes, runs its builder inside a load batch, traces the load and
 * steps one frame; the walk and steer hooks then search the live world for the component that owns
 * the wanted controls. The describe functions list the fields and operations that scripts and
 * button bindings reach by name, so a renamed operation must be changed in the bindings as well.
 * Tests register the classes before they play a script, and read back its exit code, messages and
 * trace together.
 */
#include "bench_fixture.h"

#include <sstream>
#include <tuple>

#include "driver/trace.h"
#include "game/workshop/walking/first_person_controller.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/random.h"
#include "platform/services/prefs.h"
#include "platform/setup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_module.h"
#include "temp_folder.h"

namespace vx::driver_test {

void Slot::describe(RecordBuilder<Slot>& b) {
  b.field(VX_MEMBER(amount)).field(VX_MEMBER(part), kSerialized | kOptional);
}

VX_DEFINE_CLASS(BenchGadget)
void BenchGadget::describe(ClassBuilder<BenchGadget>& b) {
  // The references are optional because scenes leave them null: in Bench only Root gets both a
  // target and a peer, and the single gadget of Trap, Faulty and Alarm gets neither. ticks is
  // runtime state, counted by on_frame, and total belongs to the class, hence the static field.
  b.field(VX_MEMBER(count))
      .field(VX_MEMBER(speed))
      .field(VX_MEMBER(label))
      .field(VX_MEMBER(on))
      .field(VX_MEMBER(offset))
      .field(VX_MEMBER(tint))
      .field(VX_MEMBER(mode))
      .field(VX_MEMBER(target), kSerialized | kOptional)
      .field(VX_MEMBER(peer), kSerialized | kOptional)
      .field(VX_MEMBER(values))
      .field(VX_MEMBER(slots))
      .field(VX_MEMBER(ticks), kRuntime)
      .static_field(VX_MEMBER(total))
      .op(VX_MEMBER(Bump))
      .op(VX_MEMBER(Add))
      .op(VX_MEMBER(Scale))
      .op(VX_MEMBER(Rename))
      .op(VX_MEMBER(Point))
      .op(VX_MEMBER(SetMode))
      .op(VX_MEMBER(Crash))
      .op(VX_MEMBER(Store))
      .op(VX_MEMBER(Roll))
      .op(VX_MEMBER(Say))
      .op(VX_MEMBER(Complain))
      .op(VX_MEMBER(Later));
}

// The longest list a builder fills holds three values, so index 99 is out of range in every scene.
// The monkey test expects the fault's text with this index in it.
void BenchGadget::Crash() { ++at(values, 99); }
void BenchGadget::Store() { Prefs::set_int("Count", count); }
void BenchGadget::Roll() { count = Random::between(1, 7); }
void BenchGadget::Say() { log::info("said \"" + label + "\""); }
void BenchGadget::Complain() { log::error("complained \"" + label + "\""); }
Routine BenchGadget::Later() {
  // The routine is suspended here and leaves the gadget unchanged until the second is over;
  // on_frame then begins to count ticks, as it does so only while `on` is set.
  co_await seconds(1);
  on = true;
}

VX_DEFINE_CLASS(Lamp)
void Lamp::describe(ClassBuilder<Lamp>& b) {
  b.field(VX_MEMBER(level))
      .field(VX_MEMBER(lit))
      .field(VX_MEMBER(shade), kSerialized | kOptional)
      .op(VX_MEMBER(Toggle))
      .op(VX_MEMBER(Dim))
      .op(VX_MEMBER(Shade));
}

VX_DEFINE_CLASS(BenchTapCounter)
void BenchTapCounter::describe(ClassBuilder<BenchTapCounter>& b) { b.field(VX_MEMBER(taps)); }

VX_DEFINE_CLASS(BenchTurntable)
void BenchTurntable::describe(ClassBuilder<BenchTurntable>& b) {
  // Unlike the gadget's references, area and view are not optional: on_create uses both without a
  // null check.
  b.field(VX_MEMBER(rotate))
      .field(VX_MEMBER(area))
      .field(VX_MEMBER(view))
      .field(VX_MEMBER(degrees_per_pixel))
      .field(VX_MEMBER(metres_per_pixel))
      .op(VX_MEMBER(Switch));
}

void BenchTurntable::on_create() {
  // The home position is taken once, as the centre of the range the view may be panned in.
  // build_table sets area and view only after add_component, so on_create must not run before the
  // builder has assigned them.
  view_home_ = view->position();
  // The listeners hold a Ref and test it on each call, because the area may still send events
  // after this component is gone; a captured `this` would dangle then.
  Ref<BenchTurntable> self(this);
  area->add_listener(DragPhase::Begin, [self](const PointerEvent&) {
    if (self) self->dragging_ = true;
  });
  area->add_listener(DragPhase::End, [self](const PointerEvent&) {
    if (self) self->dragging_ = false;
  });
}

void BenchTurntable::on_frame() {
  if (!dragging_) return;
  // The axes are pixels × 0.1.
  const glm::vec2 pixels{Input::axis("Mouse X") * 10, Input::axis("Mouse Y") * 10};
  if (rotate) {
    // With the default 0.25 degrees per pixel, 40 pixels to the right turn the object 10 degrees
    // about z, and 40 pixels up turn it -10 degrees about x.
    const glm::quat turn =
        glm::angleAxis(glm::radians(pixels.x * degrees_per_pixel), glm::vec3(0, 0, 1)) *
        glm::angleAxis(glm::radians(-pixels.y * degrees_per_pixel), glm::vec3(1, 0, 0));
    // Multiplying the turn on the left applies it about the world's axes. On the right it would go
    // about the object's own axes, and a drag would change its meaning as the object turns.
    transform().set_rotation(turn * transform().rotation());
    return;
  }
  glm::vec3 at = view->position() + glm::vec3(pixels * metres_per_pixel, 0);
  // Both bounds have the home's z, so the view moves only sideways and up or down. At 0.001 m per
  // pixel, 200 pixels from home reach the 0.2 m limit; further movement is dropped, so dragging
  // back takes effect at once.
  at = glm::clamp(at, view_home_ - glm::vec3(0.2f, 0.2f, 0), view_home_ + glm::vec3(0.2f, 0.2f, 0));
  view->set_position(at);
}

void register_bench_classes() {
  // Every fixture's SetUp calls this, so the work sits in the initialiser of a static local, which
  // runs once per process; later calls add no class twice.
  static const bool done = [] {
    register_engine_classes();
    ClassRegistry::add(BenchGadget::class_desc());
    ClassRegistry::add(Lamp::class_desc());
    ClassRegistry::add(BenchTapCounter::class_desc());
    ClassRegistry::add(BenchTurntable::class_desc());
    ClassRegistry::add(FirstPersonController::class_desc());
    return true;
  }();
  (void)done;
}

namespace {

// Serves both as the whole of Yard and as a part of build_bench.
void build_lamp(World& w, SceneId scene) { w.create_object("Lamp", scene).add_component<Lamp>(); }

SceneObject& canvas(World& w, SceneId scene) {
  SceneObject& o = w.create_object("Canvas", scene);
  o.add_component<UiRect>();
  o.add_component<Canvas>();
  return o;
}

// An element centred `at` pixels from the middle of its parent, `size` pixels large.
SceneObject& element(World& w, SceneId scene, SceneObject& parent, const char* name, glm::vec2 at,
                     glm::vec2 size) {
  SceneObject& o = w.create_object(name, scene);
  o.transform().set_parent(&parent.transform(), false);
  auto& r = o.add_component<UiRect>();
  r.position = at;
  r.size = size;
  return o;
}

// Anchored from corner (0, 0) to corner (1, 1) with no offset or size of its own, the element
// spans its whole parent. The look area, touch area and curtain rely on it to cover the screen.
SceneObject& full(World& w, SceneId scene, SceneObject& parent, const char* name) {
  SceneObject& o = element(w, scene, parent, name, {0, 0}, {0, 0});
  o.component<UiRect>()->set_anchors({0, 0}, {1, 1});
  return o;
}

Button& button(World& w, SceneId scene, SceneObject& parent, const char* name, glm::vec2 at,
               Component& target, const char* op) {
  SceneObject& o = element(w, scene, parent, name, at, {240, 120});
  o.add_component<Image>();
  auto& b = o.add_component<Button>();
  Binding binding;
  binding.target = &target;
  // The operation is held by name, so it must match one listed in the describe function of the
  // target's class.
  binding.operation = op;
  b.on_click.push_back(binding);
  return b;
}

// Runner tests name these objects and quote their values, for example BenchGadget#0.values[2] is
// 3, so a change here changes the messages they expect.
void build_bench(World& w, SceneId scene) {
  SceneObject& root = w.create_object("Root", scene);
  SceneObject& arm = w.create_object("Arm", scene);
  arm.transform().set_parent(&root.transform());
  arm.transform().set_local_position({1, 2, 3});
  arm.set_tag("Player");
  SceneObject& hidden = w.create_object("Hidden", scene);
  hidden.transform().set_parent(&root.transform());
  hidden.set_active(false);
  auto& g = root.add_component<BenchGadget>();
  auto& a = arm.add_component<BenchGadget>();
  g.label = "root";
  g.values = {1, 2, 3};
  g.slots = {Slot{5, Ref<SceneObject>(&arm)}};
  g.target = &arm;
  // Only the root gets a peer. The arm's stays null, and a runner test reads
  // BenchGadget#1.peer.label to see that reported.
  g.peer = &a;
  a.label = "arm";
  build_lamp(w, scene);
  // build_lamp has just run, so the list is not empty; front() on an empty one would be undefined.
  Lamp& lamp = *w.find_components<Lamp>(true).front();
  SceneObject& ui = canvas(w, scene);
  button(w, scene, ui, "LampButton", {0, 0}, lamp, "Toggle");
  button(w, scene, ui, "ShadeButton", {400, 200}, lamp, "Shade");
  // Spans x from -640 to 0 around the middle, so once shown it lies over the left half of
  // LampButton, which reaches from -120 to 120. Lamp.Shade is what activates it, through
  // lamp.shade.
  SceneObject& cover = element(w, scene, ui, "Cover", {-320, 0}, {640, 720});
  cover.add_component<Image>();
  cover.set_active(false);
  lamp.shade = &cover;
  for (float x : {-400.0f, 400.0f})
    button(w, scene, ui, "SpareButton", {x, -200}, lamp, "Dim").object().set_active(false);
}

SceneObject& box(World& w, SceneId scene, const char* name, glm::vec3 centre, glm::vec3 size,
                 SceneObject* parent = nullptr) {
  SceneObject& o = w.create_object(name, scene);
  if (parent) o.transform().set_parent(&parent->transform(), false);
  // The centre is relative to the parent when there is one, otherwise to the world.
  o.transform().set_local_position(centre);
  o.add_component<BoxCollider>().size = size;
  return o;
}

// The main camera, following the live virtual camera.
void main_camera(World& w, SceneId scene) {
  SceneObject& o = w.create_object("Main Camera", scene);
  auto& c = o.add_component<Camera>();
  c.is_main = true;
  c.near_plane = 0.02f;
  c.far_plane = 50;
  o.add_component<MainCameraDriver>();
}

void build_room(World& w, SceneId scene) {
  main_camera(w, scene);
  SceneObject& ui = canvas(w, scene);
  SceneObject& look = full(w, scene, ui, "LookArea");
  auto& look_area = look.add_component<DragArea>();
  SceneObject& player = w.create_object("Player", scene);
  player.transform().set_position({0, 0, -4});
  SceneObject& eye = w.create_object("Eye", scene);
  eye.transform().set_parent(&player.transform(), false);
  eye.add_component<VirtualCamera>();
  auto& walker = player.add_component<FirstPersonController>();
  walker.eye = &eye.transform();
  walker.lookArea = &look_area;
  // Each wall is 3 m high and centred at 1.5, so it stands on y = 0. With centres 5 m out and a
  // thickness of 0.2, the inner faces are at 4.9, which leaves the player, who starts at z = -4,
  // 0.9 m from the south wall.
  for (auto [name, centre, size] :
       {std::tuple{"WallNorth", glm::vec3(0, 1.5f, 5), glm::vec3(10, 3, 0.2f)},
        std::tuple{"WallSouth", glm::vec3(0, 1.5f, -5), glm::vec3(10, 3, 0.2f)},
        std::tuple{"WallEast", glm::vec3(5, 1.5f, 0), glm::vec3(0.2f, 3, 10)},
        std::tuple{"WallWest", glm::vec3(-5, 1.5f, 0), glm::vec3(0.2f, 3, 10)}})
    box(w, scene, name, centre, size);
  box(w, scene, "Crate", {3, 0.4f, 3}, {0.8f, 0.8f, 0.8f});
  SceneObject& vault = w.create_object("Vault", scene);
  vault.transform().set_position({-3, 0, 3});
  // The sides are 2.2 m long and centred 1 m out, so each reaches 1.1 m and overlaps its
  // neighbours at the corners; 2 m sides would leave notches there.
  for (auto [name, centre, size] :
       {std::tuple{"Front", glm::vec3(0, 1.5f, -1), glm::vec3(2.2f, 3, 0.2f)},
        std::tuple{"Back", glm::vec3(0, 1.5f, 1), glm::vec3(2.2f, 3, 0.2f)},
        std::tuple{"Left", glm::vec3(-1, 1.5f, 0), glm::vec3(0.2f, 3, 2.2f)},
        std::tuple{"Right", glm::vec3(1, 1.5f, 0), glm::vec3(0.2f, 3, 2.2f)}})
    box(w, scene, name, centre, size, &vault);
  // Local to the vault at (-3, 0, 3), so its world centre is (-3, 0.4, 3).
  box(w, scene, "Safe", {0, 0.4f, 0}, {0.6f, 0.8f, 0.6f}, &vault);
}

void build_shelf(World& w, SceneId scene) {
  main_camera(w, scene);
  SceneObject& ui = canvas(w, scene);
  element(w, scene, ui, "Label", {0, 300}, {400, 60});
  SceneObject& view = w.create_object("View", scene);
  view.transform().set_position({0, 1.6f, -4});
  view.add_component<VirtualCamera>();
  box(w, scene, "Crate", {3, 0.4f, 3}, {0.8f, 0.8f, 0.8f}).add_component<BenchTapCounter>();
  // Hides the lantern from the view at z = -4: its front face is 3.6 m away and 0.4 m wide to each
  // side, a slope of 0.11, while the lantern's is 5.4 m away and 0.1 m to each side, a slope of
  // 0.02. It has no tap counter of its own.
  box(w, scene, "Pillar", {0, 1.5f, 0}, {0.8f, 3, 0.8f});
  box(w, scene, "Lantern", {0, 1.2f, 1.5f}, {0.2f, 0.3f, 0.2f}).add_component<BenchTapCounter>();
}

void build_table(World& w, SceneId scene) {
  main_camera(w, scene);
  SceneObject& ui = canvas(w, scene);
  auto& area = full(w, scene, ui, "TouchArea").add_component<DragArea>();
  SceneObject& view = w.create_object("View", scene);
  view.transform().set_position({0, 1, -1.2f});
  view.add_component<VirtualCamera>();
  SceneObject& gadget = box(w, scene, "Gadget", {0, 1, 0}, {0.6f, 0.4f, 0.3f});
  // The body is 0.3 deep, so its front face is at z = -0.15, where the knob's back face meets it.
  // The plate lies beyond the far face at 0.15 and comes into view only when the gadget is turned.
  box(w, scene, "FrontKnob", {0.15f, 0.08f, -0.18f}, {0.06f, 0.06f, 0.06f}, &gadget);
  box(w, scene, "BackPlate", {0, 0, 0.18f}, {0.2f, 0.2f, 0.04f}, &gadget);
  auto& turntable = gadget.add_component<BenchTurntable>();
  turntable.area = &area;
  turntable.view = &view.transform();
  // The turntable starts in move mode, so a script has to click this control before a drag turns
  // the gadget.
  button(w, scene, ui, "ModeSwitch", {520, -280}, turntable, "Switch");
}

// One control on a canvas, bound to `op` of a BenchGadget; `under`: a curtain behind it that
// takes every other tap.
void one_control(World& w, SceneId scene, const char* op, bool under) {
  auto& gadget = w.create_object("Gadget", scene).add_component<BenchGadget>();
  SceneObject& ui = canvas(w, scene);
  // Made before the control so that it lies behind it; a tap on the control still reaches the
  // button.
  if (under) full(w, scene, ui, "Curtain").add_component<Image>();
  button(w, scene, ui, "Control", {0, 0}, gadget, op);
}

void build_trap(World& w, SceneId scene) { one_control(w, scene, "Bump", true); }
void build_faulty(World& w, SceneId scene) { one_control(w, scene, "Crash", false); }
void build_alarm(World& w, SceneId scene) { one_control(w, scene, "Complain", false); }

template <class T>
T* find(Engine& e) {
  // Null when the scene has no such component, which the walk and steer hooks report as a failure.
  auto found = e.world().find_components<T>();
  return found.empty() ? nullptr : found.front();
}

struct BenchScene {
  const char* name;
  void (*build)(World&, SceneId);
};
// A row's position is its scene index, which scripts may use and the trace prints. Insert a row in
// the middle and the later scenes are renumbered.
constexpr BenchScene kScenes[] = {
    {"Bench", build_bench}, {"Yard", build_lamp}, {"Room", build_room},     {"Table", build_table},
    {"Shelf", build_shelf}, {"Trap", build_trap}, {"Faulty", build_faulty}, {"Alarm", build_alarm}};

}  // namespace

driver::RunnerHooks bench_hooks() {
  driver::RunnerHooks h;
  h.boot = [](Engine& e, const driver::BootRequest& r) {
    int index = -1;
    // Both "Room" and "2" pick row 2. An empty name means row 0, and a name that matches nothing
    // keeps -1 and becomes an error before anything is installed.
    for (int k = 0; k < static_cast<int>(std::size(kScenes)); ++k)
      if (r.scene == kScenes[k].name || r.scene == std::to_string(k)) index = k;
    if (r.scene.empty()) index = 0;
    if (index < 0) return driver::HookResult::error("no scene " + r.scene);
    install_world_services(e);
    install_ui(e, [](PointerRouter* router) { Input::set_router(router); });
    World& w = e.world();
    SceneId scene = w.create_scene(kScenes[index].name, index);
    w.set_active_scene(scene);
    {
      // The batch is closed by the end of this block, before the load is traced and the first
      // frame runs, so that the frame meets a scene whose references are all assigned.
      World::LoadBatch batch(w);
      kScenes[index].build(w, scene);
    }
    // Traced before the frame, so the load line carries the time before that step and comes ahead
    // of whatever the frame itself logs.
    driver::trace_scene_load(index, kScenes[index].name);
    e.frame(Engine::kHeadlessFrame);
    return driver::HookResult::ok();
  };
  h.walk_controls = [](Engine& e, driver::WalkControls& c) {
    FirstPersonController* walker = find<FirstPersonController>(e);
    if (!walker) return driver::HookResult::failed("nobody walks here");
    c.look_area = walker->lookArea;
    return driver::HookResult::ok();
  };
  h.steer_controls = [](Engine& e, driver::SteerControls& c) {
    BenchTurntable* turntable = find<BenchTurntable>(e);
    if (!turntable) return driver::HookResult::failed("nothing to steer here");
    c.drag_area = turntable->area;
    // The mode as it is at this call; a click on ModeSwitch afterwards changes it.
    c.rotate = turntable->rotate;
    c.aim_distance = 10;
    return driver::HookResult::ok();
  };
  return h;
}

ScriptOutcome play_on_bench(const driver::RunnerOptions& options) {
  std::ostringstream messages;
  ScriptOutcome out;
  out.code = driver::run_script(options, bench_hooks(), messages);
  out.messages = messages.str();
  // Read after run_script has returned, so options.trace must name the file the run wrote.
  out.trace = test::read_file(options.trace);
  return out;
}

}  // namespace vx::driver_test
