#include "bench_fixture.h"

#include "driver/trace.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/random.h"
#include "platform/services/prefs.h"

namespace vx::driver_test {

void Slot::describe(RecordBuilder<Slot>& b) {
  b.field(VX_MEMBER(amount)).field(VX_MEMBER(part), kSerialized | kOptional);
}

VX_DEFINE_CLASS(BenchGadget)
void BenchGadget::describe(ClassBuilder<BenchGadget>& b) {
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
      .op(VX_MEMBER(Later));
}

void BenchGadget::Crash() { ++at(values, 99); }
void BenchGadget::Store() { Prefs::set_int("Count", count); }
void BenchGadget::Roll() { count = Random::between(1, 7); }
void BenchGadget::Say() { log::info("said \"" + label + "\""); }
Routine BenchGadget::Later() {
  co_await seconds(1);
  on = true;
}

VX_DEFINE_CLASS(Lamp)
void Lamp::describe(ClassBuilder<Lamp>& b) {
  b.field(VX_MEMBER(level)).field(VX_MEMBER(lit)).op(VX_MEMBER(Toggle));
}

void register_bench_classes() {
  static const bool done = [] {
    ClassRegistry::add(BenchGadget::class_desc());
    ClassRegistry::add(Lamp::class_desc());
    driver::on_restart([] { BenchGadget::total = 0; });
    return true;
  }();
  (void)done;
}

namespace {

void build_lamp(World& w, SceneId scene) { w.create_object("Lamp", scene).add_component<Lamp>(); }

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
  g.peer = &a;
  a.label = "arm";
  build_lamp(w, scene);
}

Lamp* find_lamp(Engine& e) {
  auto lamps = e.world().find_components<Lamp>(true);
  return lamps.empty() ? nullptr : lamps.front();
}

}  // namespace

driver::RunnerHooks bench_hooks() {
  driver::RunnerHooks h;
  h.boot = [](Engine& e, const driver::BootRequest& r) {
    bool yard = r.scene == "1" || r.scene == "Yard";
    if (!yard && !r.scene.empty() && r.scene != "0" && r.scene != "Bench")
      return driver::HookResult::error("no scene " + r.scene);
    World& w = e.world();
    SceneId scene = w.create_scene(yard ? "Yard" : "Bench", yard ? 1 : 0);
    w.set_active_scene(scene);
    {
      World::LoadBatch batch(w);
      yard ? build_lamp(w, scene) : build_bench(w, scene);
    }
    driver::trace_scene_load(yard ? 1 : 0, yard ? "Yard" : "Bench");
    e.frame(Engine::kHeadlessFrame);
    return driver::HookResult::ok();
  };
  h.pressable = [](Engine& e, const driver::Control& c, std::string& why) -> std::optional<bool> {
    if (c.class_name != "Lamp" || c.operation != "Toggle") {
      why = "no control bound to " + c.text;
      return std::nullopt;
    }
    Lamp* lamp = find_lamp(e);
    bool ok = lamp && lamp->object().active_in_tree() && lamp->enabled();
    if (!ok) why = "an inactive lamp";
    return ok;
  };
  h.press = [p = h.pressable](Engine& e, const driver::Control& c) {
    std::string why;
    std::optional<bool> can = p(e, c, why);
    if (!can) return driver::HookResult::error(why);
    if (!*can) return driver::HookResult::failed(why);
    find_lamp(e)->Toggle();
    e.frame(Engine::kHeadlessFrame);
    return driver::HookResult::ok();
  };
  return h;
}

}  // namespace vx::driver_test
