/*
 * Builds a small world around one Damage_part and drives it frame by frame through real pointer
 * input. The constructor puts the camera, finish zone, tray, slots, driver and the parts of the
 * layout string into the world, hands them to the holder, then runs one frame. After that a test
 * presses and moves in world positions, which screen() turns into pointer positions, and reads the
 * state back from the parts' colliders and renderers. Child i of the holder is character i of the
 * layout, so tests address parts by that number.
 */
#include "holder_fixture.h"

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/setup.h"

namespace vx::test {
namespace {

std::shared_ptr<Material> material_named(const char* name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  return m;
}

SceneObject& block(World& w, const std::string& name, glm::vec3 position, Transform* parent,
                   float size = 0.3f) {
  SceneObject& o = w.create_object(name);
  if (parent) o.transform().set_parent(parent);
  o.transform().set_position(position);
  o.transform().set_local_scale(glm::vec3(size));
  o.add_component<MeshRenderer>().mesh = builtin_mesh("Cube");
  o.add_component<MeshCollider>();
  return o;
}

}  // namespace

HolderBench::HolderBench(const std::string& layout, int slot_count) {
  register_engine_classes();
  clear_faults();
  // Every frame of a holder writes a line; the test reads them, nobody needs them on the terminal.
  log::set_stderr(false);
  // The view is copied into a string, as it need not outlive the call. The sink holds this, so the
  // destructor has to remove it.
  sink_ = log::add_sink([this](log::Level, std::string_view t) { log_lines.emplace_back(t); });
  install_world_services(engine);
  input = engine.module<InputState>();
  actual = material_named("Actual");
  damage = material_named("Damage");
  clear = material_named("Clear");
  World& w = engine.world();
  {
    // The batch closes before the first frame, so that frame sees a holder whose fields are set
    // and whose parts are all there.
    World::LoadBatch batch(w);
    SceneObject& cam = w.create_object("DeviceCamera");
    cam.set_tag("deviceCam");
    cam.transform().set_position({0, kDepth, kDepth});
    cam.transform().set_euler({90, 0, 0});
    cam.add_component<Camera>().is_main = true;

    // The box reaches 0.3 each way from kFinish, x 1.3 to 1.9 and z 2.3 to 2.9; a fifth part rests
    // at x 0.9, z 2, outside it.
    SceneObject& zone = w.create_object("Bin");
    zone.set_tag("Finish");
    zone.transform().set_position(kFinish);
    auto& box = zone.add_component<BoxCollider>();
    box.is_trigger = true;
    box.size = {0.6f, 1, 0.6f};
    zone.add_component<RigidBody>().kinematic = true;

    SceneObject& tray_object = w.create_object("Tray");
    tray_object.transform().set_position(kTrayRest);
    tray = &tray_object.transform();
    SceneObject& shown = w.create_object("TrayShown");
    shown.transform().set_position(kTrayShown);
    SceneObject& slot_parent = w.create_object("Slots");
    slot_parent.transform().set_parent(tray, false);
    for (int i = 0; i < slot_count; ++i) {
      SceneObject& s = w.create_object("Slot" + std::to_string(i));
      s.transform().set_parent(&slot_parent.transform(), false);
      s.transform().set_local_position({0.4f * static_cast<float>(i), 0.1f, 0});
      slots.push_back(&s.transform());
    }
    SceneObject& tool = w.create_object("Driver");
    tool.set_active(false);
    driver = &tool.transform();

    SceneObject& h = w.create_object("Holder");
    holder = &h.add_component<Damage_part>();
    holder->tray = tray;
    holder->tray_active_pos = &shown.transform();
    holder->Tray_positon_parent = &slot_parent.transform();
    holder->ActualMaterial = actual;
    holder->DamageMaterial = damage;
    // "SDR" gives S0, D1 and R2 at x -1.5, -0.9 and -0.3.
    for (std::size_t i = 0; i < layout.size(); ++i) {
      const char kind = layout[i];
      SceneObject& part = block(w, std::string(1, kind) + std::to_string(i),
                                place(static_cast<int>(i)), &h.transform());
      if (kind == 'D') part.set_tag("damage");
      if (kind == 'S' || kind == 'D') {
        auto& screw = part.add_component<screw_Script>();
        screw.screw_driver = driver;
        screw.TransparentMaterial = clear;
      }
      if (kind == 'R') part.add_component<Replace_Damage_Part>();
    }
  }
  frames();
}

// log_lines is destroyed before the engine, so a sink left in place could write to a dead vector.
HolderBench::~HolderBench() {
  log::remove_sink(sink_);
  log::set_stderr(true);
}

void HolderBench::frames(int n) {
  for (int i = 0; i < n; ++i) engine.frame(Engine::kHeadlessFrame);
}

glm::vec2 HolderBench::screen(glm::vec3 world) const {
  return glm::vec2(Camera::main_camera()->to_screen(world));
}

bool HolderBench::enabled(int i) const {
  return child(i).object().component<MeshCollider>()->enabled();
}

std::vector<int> HolderBench::enabled_parts() const {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(holder->transform().child_count()); ++i)
    if (enabled(i)) out.push_back(i);
  return out;
}

// Null for a part that has never been given a material, since block() sets the mesh alone.
const Material* HolderBench::material(int i) const {
  return child(i).object().component<MeshRenderer>()->material.get();
}

}  // namespace vx::test
