/*
 * Lets the player at one part of a device at a time: the part at `index` has its colliders on, the
 * others have theirs off. Awake pairs the records in `parts` with the child objects, switches the
 * colliders for the first part and starts a delayed turn towards it. Nothing here moves `index` on
 * after that, so a new value shows only once ColliderSwitching and one of the rotation methods run
 * again.
 */
#include "device/electronics.h"

#include "level/level_scene_controller.h"
#include "platform/fault.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/transform.h"
#include "platform/tween.h"

using namespace vx;

VX_DEFINE_CLASS(Electronics)
void Electronics::describe(ClassBuilder<Electronics>& b) {
  b.field("index", &Electronics::index)
      .field("x", &Electronics::x)
      .field("y", &Electronics::y)
      .field("parts", &Electronics::parts)
      .field("Lmask", &Electronics::Lmask)
      .field("isHighLightActive", &Electronics::isHighLightActive)
      .field("camera_offset", &Electronics::camera_offset)
      .field("ishit", &Electronics::ishit, kRuntime)
      .field("useRay", &Electronics::useRay, kRuntime)
      .field("condition", &Electronics::condition, kRuntime)
      .field("HitRay_AssamblyPart", &Electronics::HitRay_AssamblyPart, kRuntime)
      .op("ColliderSwitching", &Electronics::ColliderSwitching)
      .op("ChangeRotation", &Electronics::ChangeRotation)
      .op("rotation_Reset", &Electronics::rotation_Reset);
}

void Electronics::set_hint(const std::string& text) {
  LevelSceneController::instance->HintTXT->text = text;
}

void Electronics::Awake() {
  Transform& t = transform();
  // The last child is not a part: with 5 children, records 0 to 3 are filled. `parts` must already
  // hold that many records, as nothing here adds one.
  const int part_children = static_cast<int>(t.child_count()) - 1;
  for (int i = 0; i < part_children; ++i) {
    Parts& record = vx::at(parts, i);
    record.part = &t.child(static_cast<std::size_t>(i))->game_object();
    record.Totalcount = static_cast<int>(record.part->transform().child_count());
  }
  index = 0;
  // Comes after the loop because it dereferences the part of each record.
  ColliderSwitching();
  start_routine(ChangeRotation(1));
  set_hint("INTERACT WITH " + vx::at(parts, 0).part->name());
}

namespace {
void set_collider(GameObject& o, bool enabled) {
  auto* collider = o.get_component<MeshCollider>();
  if (!collider) fault("no MeshCollider on " + o.name());
  collider->set_enabled(enabled);
}
}  // namespace

// Goes through the whole list, so that the part that was current before is shut off too. An object
// without the expected AssamblyPart or MeshCollider ends in fault().
void Electronics::ColliderSwitching() {
  if (index < 0) log::error("All parts are assambled");
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    GameObject& part = *parts[static_cast<std::size_t>(i)].part;
    auto* assembly = part.get_component<AssamblyPart>();
    if (!assembly) fault("no AssamblyPart on " + part.name());
    Transform& pt = part.transform();
    if (i == index) {
      set_collider(part, true);
      assembly->EnableProtection1();
      for (std::size_t c = 0; c < pt.child_count(); ++c) {
        GameObject& child = pt.child(c)->game_object();
        auto* piece = child.get_component<AssamblyPart>();
        if (!piece) fault("no AssamblyPart on " + child.name());
        // A piece already removed stays off even under the current part.
        set_collider(child, !piece->isRemoved);
      }
    } else {
      assembly->DisableProtection1();
      set_collider(part, false);
      for (std::size_t c = 0; c < pt.child_count(); ++c) set_collider(pt.child(c)->game_object(), false);
    }
  }
  // One past the last record: with 4 parts, index 4 matched none in the loop, so their colliders
  // are all off by now.
  if (index == static_cast<int>(parts.size())) {
    set_hint("First Replace Broken Parts & Assamble");
    auto* animator = LevelSceneController::instance->assamble_Btn->get_component<Animator>();
    if (!animator) fault("no Animator on assamble_Btn");
    animator->set_bool("scale", true);
  }
}

void Electronics::turn_to_current_part() {
  tween::rotate(transform(), vx::at(parts, index).rotation, 3);
}

Routine Electronics::ChangeRotation(int delay) {
  co_await seconds(delay);
  // `index` is read after the wait, so the turn goes to the part that is current then, not at the
  // call.
  turn_to_current_part();
}

void Electronics::rotation_Reset() {
  if (index < 0 || index >= static_cast<int>(parts.size())) return;
  turn_to_current_part();
}
