// Feeds arbitrary bytes to the scene-file reader as if they were content/scenes/Fuzz.json, with
// the test fixtures' templates and icons around it, then lets the objects wake and go.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_file.h"
#include "platform/core/class_info.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref_type.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"

namespace vx::fuzz {

// The values jump from 0 to 5, so a name cannot be turned into its value by its position in the
// list.
enum class Mode { Idle, Busy = 5 };
VX_ENUM_NAMES(Mode, {Mode::Idle, "Idle"}, {Mode::Busy, "Busy"})

struct Icon : Asset {
  // Must stay the same string that assets() passes to add_loader.
  static const char* asset_kind() { return "Icon"; }
};

struct Slot {
  VX_RECORD(Slot) { b.field(VX_MEMBER(label)).field(VX_MEMBER(where), kSerialized | kOptional); }
  std::string label;
  Ref<SceneObject> where;
  std::vector<Slot> nested;
};

// The fields of the fixtures' Probe, so that the fixture templates read as they do in tests.
class Probe : public Component {
  VX_CLASS(Probe, Component)

 public:
  std::string label;
  Ref<SceneObject> target;
  Ref<Probe> peer;
  int count = 0;
  std::vector<Ref<SceneObject>> items;
};

VX_DEFINE_CLASS(Probe)
void Probe::describe(ClassBuilder<Probe>& b) {
  b.field(VX_MEMBER(label))
      .field(VX_MEMBER(target), kSerialized | kOptional)
      .field(VX_MEMBER(peer), kSerialized | kOptional)
      .field(VX_MEMBER(count))
      .field(VX_MEMBER(items));
}

// One field of every kind.
class Gadget : public Component {
  VX_CLASS(Gadget, Component)

 public:
  bool on = false;
  float speed = 0;
  glm::vec2 size{0};
  glm::vec3 offset{0};
  Color tint;
  Mode mode = Mode::Idle;
  Ref<Transform> anchor;
  std::vector<std::string> clients;
  std::vector<Ref<Probe>> buttons;
  std::vector<Slot> slots;
  std::vector<std::vector<int>> grid;
  std::shared_ptr<Icon> icon;
};

VX_DEFINE_CLASS(Gadget)
void Gadget::describe(ClassBuilder<Gadget>& b) {
  // entries(0, 8) comes straight after slots and applies to that field. parallel names its two
  // lists by string, so renaming buttons or clients means changing the strings here too.
  b.field(VX_MEMBER(on))
      .field(VX_MEMBER(speed))
      .field(VX_MEMBER(size))
      .field(VX_MEMBER(offset))
      .field(VX_MEMBER(tint))
      .field(VX_MEMBER(mode))
      .field(VX_MEMBER(anchor), kSerialized | kOptional)
      .field(VX_MEMBER(clients))
      .field(VX_MEMBER(buttons))
      .field(VX_MEMBER(slots))
      .entries(0, 8)
      .field(VX_MEMBER(grid))
      .field(VX_MEMBER(icon))
      .parallel("buttons", "clients")
      .unique();
}

AssetLibrary& assets() {
  // Built on the first input and kept for the rest of the process, so later inputs share one
  // library.
  static AssetLibrary library = [] {
    AssetLibrary a{VX_FUZZ_CONTENT};
    // The loader ignores both the path and the name and returns a blank Icon, so what an icon file
    // contains has no effect on a run.
    a.add_loader("Icon", "icons", ".txt", [](const std::filesystem::path&, const std::string&) {
      return std::make_shared<Icon>();
    });
    return a;
  }();
  return library;
}

}  // namespace vx::fuzz

VX_FUZZ_TARGET(scene_file) {
  using namespace vx;
  // The target runs once per input but the class registry outlives each run, so the static's
  // initializer adds both classes only on the first one, ahead of any load.
  static const bool registered = [] {
    ClassRegistry::add(fuzz::Probe::class_desc());
    ClassRegistry::add(fuzz::Gadget::class_desc());
    return true;
  }();
  (void)registered;
  // A new engine for each input keeps one input's objects out of the next. It is declared before
  // the loader, which is given its world, and so is destroyed after it.
  Engine engine;
  World& world = engine.world();
  ContentLoader loader(world, fuzz::assets(), VX_FUZZ_CONTENT);
  const SceneId scene = world.create_scene("Fuzz", 0);
  // Views the input in place, without a copy or a terminating zero: the reader has to stop at
  // size, and zero bytes inside the input count as text.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ContentErrors errors = loader.load_scene_text("scenes/Fuzz.json", text, scene, "Fuzz");
  // Builds every message and drops it, so that the formatting of errors is exercised along with
  // the reading.
  for (const auto& e : errors) (void)e.text();
  return 0;
}
