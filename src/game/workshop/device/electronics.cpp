/*
 * Runs the taking apart and putting together of a device, one part at a time, with index as the
 * shared position. A press goes through accept_click(), which leaves the aimed piece in hit and
 * HitRay_AssamblyPart; IncreasingIndex() or DecreasingIndexAssembling() then changes the part's
 * count and, once the part is finished, moves index, colliders, rotation and hint along. Routines
 * animate the piece meanwhile, and IsPreforming refuses presses until they are done. Separately,
 * on_physics_step() follows the aim to show names, buttons and highlights. An index equal to
 * parts.size() means nothing is left to take apart.
 */
#include "game/workshop/device/electronics.h"

#include "game/state/content_bounds.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/look_ray.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using namespace vx;

VX_DEFINE_CLASS(Electronics)
void Electronics::describe(ClassBuilder<Electronics>& b) {
  b.unique();
  b.field(VX_MEMBER(index))
      .within(0, game::kMaxCount)
      .field(VX_MEMBER(x))
      .field(VX_MEMBER(y))
      .field(VX_MEMBER(parts))
      .field(VX_MEMBER(Lmask))
      .field(VX_MEMBER(isHighLightActive))
      .field(VX_MEMBER(camera_offset))
      .field(VX_MEMBER(ishit), kRuntime)
      .field(VX_MEMBER(useRay), kRuntime)
      .field(VX_MEMBER(condition), kRuntime)
      .field(VX_MEMBER(hit), kRuntime)
      .field(VX_MEMBER(hit_Intteractforbtn), kRuntime)
      .field(VX_MEMBER(HitRay_AssamblyPart), kRuntime)
      .op(VX_MEMBER(On_Click_DisassambleBtn))
      .op(VX_MEMBER(IncreasingIndex))
      .op(VX_MEMBER(ColliderSwitching))
      .op(VX_MEMBER(ChangeRotation))
      .op(VX_MEMBER(rotation_Reset))
      .op(VX_MEMBER(On_Click_AssambleBtn))
      .op(VX_MEMBER(DecreasingIndexAssembling))
      .op(VX_MEMBER(ColliderSwitchingAssemble))
      .op(VX_MEMBER(visualization))
      .op(VX_MEMBER(VisualizationAssembling))
      .op(VX_MEMBER(Specific_visualization))
      .op(VX_MEMBER(HighLight))
      .op(VX_MEMBER(HandleVisualization));
}

void Electronics::set_hint(const std::string& text) {
  LevelSceneController::instance->HintTXT->text = text;
}

void Electronics::on_create() {
  Transform& t = transform();
  // The last child is not counted as a part: seven children fill six records. Records are filled
  // in child order, so the parts list has to follow the order of the children.
  const int part_children = static_cast<int>(t.child_count()) - 1;
  for (int i = 0; i < part_children; ++i) {
    Parts& record = vx::at(parts, i);
    record.part = &t.child(static_cast<std::size_t>(i))->object();
    record.Totalcount = static_cast<int>(record.part->transform().child_count());
  }
  index = 0;
  ColliderSwitching();
  turn_later(1);
  set_hint("INTERACT WITH " + vx::at(parts, 0).part->name());
}

// Turns the collider and protection on for the part at index and off for the rest. At parts.size()
// no part matches, so everything goes off. The predicate decides only about the current part's
// children; the part's own collider is on regardless.
void Electronics::switch_colliders(bool (*clickable)(const AssamblyPart& piece)) {
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    SceneObject& part = *parts[static_cast<std::size_t>(i)].part;
    AssamblyPart& assembly = part.require_component<AssamblyPart>();
    const bool current = i == index;
    part.require_component<MeshCollider>().set_enabled(current);
    if (current)
      assembly.EnableProtection1();
    else
      assembly.DisableProtection1();
    for (Transform* c : part.transform().children()) {
      SceneObject& child = c->object();
      const bool on = current && clickable(child.require_component<AssamblyPart>());
      child.require_component<MeshCollider>().set_enabled(on);
    }
  }
}

void Electronics::ColliderSwitching() {
  if (index < 0) log::error("All parts are assambled");
  switch_colliders([](const AssamblyPart& piece) { return !piece.isRemoved; });
  if (index == static_cast<int>(parts.size())) {
    set_hint("First Replace Broken Parts & Assamble");
    LevelSceneController::instance->assamble_Btn->require_component<Animator>().set_bool("scale",
                                                                                         true);
  }
}

void Electronics::show_current_part_hint() {
  if (is_part_index(index))
    set_hint("INTERACT WITH " + parts[static_cast<std::size_t>(index)].part->name());
}

void Electronics::turn_to_current_part() {
  tween::rotate(transform(), vx::at(parts, index).rotation, 3);
}

// Reads index after the wait, so the turn goes to the part that is current when it starts, not
// when it was requested.
Routine Electronics::ChangeRotation(int delay) {
  co_await seconds(delay);
  turn_to_current_part();
}

void Electronics::turn_later(int delay) {
  // Drops the ids of turns that have already started, so the list holds little more than those
  // still waiting.
  std::erase_if(pending_turns_, [this](RoutineId id) { return !engine().routines().running(id); });
  pending_turns_.push_back(start_routine(ChangeRotation(delay)));
}

void Electronics::stop_turning() {
  // Killing the tween alone would leave a waiting turn free to start a new one later.
  for (RoutineId id : pending_turns_) stop_routine(id);
  pending_turns_.clear();
  tween::kill_all(transform());
}

void Electronics::rotation_Reset() {
  // After the last part comes off, index equals parts.size() and there is no rotation to return
  // to.
  if (index < 0 || index >= static_cast<int>(parts.size())) return;
  turn_to_current_part();
}

// ---- the aim ray and the clicks ----

bool Electronics::aim(RayHit& into) const {
  return LookRay::cast(kAimReach, into, Physics::kAllLayers);
}

// Checks in order: busy, aim, tool. A press during a move is dropped silently, while a wrong aim
// or tool shows a warning. On success HitRay_AssamblyPart names the pressed piece, which the
// counting methods depend on.
bool Electronics::accept_click() {
  LevelSceneController& level = *LevelSceneController::instance;
  if (level.IsPreforming) return false;
  if (!aim(hit) || !hit.object->has_tag("parts")) {
    // The work controls stay up while the aim is off the device; a press there says why it did
    // nothing rather than nothing at all.
    level.LeveluiController->ShowWarning("Aim The Crosshair At A Highlighted Piece");
    return false;
  }
  HitRay_AssamblyPart = hit.object->component<AssamblyPart>();
  AssamblyPart& piece = *HitRay_AssamblyPart;
  if (piece.is_tool_Required && piece.Assemblytool != level.ToolType) {
    level.LeveluiController->ShowWarning(std::string("You Need To Select ") +
                                         vx::name_of(piece.Assemblytool) + " Tool ");
    // Lets the next physics step that finds a part show its name and condition again.
    useRay = true;
    return false;
  }
  return true;
}

void Electronics::On_Click_DisassambleBtn() {
  if (!accept_click()) return;
  ishit = true;
  IncreasingIndex();
  // CRDelay(), started inside IncreasingIndex(), clears this a second later.
  LevelSceneController::instance->IsPreforming = true;
  isHighLightActive = false;
}

namespace {
template <class T>
T& child_component(SceneObject& o, std::size_t i) {
  return o.transform().require_child(i).object().require_component<T>();
}
}  // namespace

// Counts one more piece off the current part. With a Totalcount of 3 the first two presses take
// the lower branch, and the third fills the condition row and moves index on. A part without
// children has a Totalcount of 0 and is finished by its first press.
void Electronics::IncreasingIndex() {
  LevelSceneController& level = *LevelSceneController::instance;
  LevelUIController& ui = *level.LeveluiController;
  Parts& r = vx::at(parts, index);
  r.count += 1;
  if (r.count >= r.Totalcount) {
    // Finished by one of its sub-pieces, the part object is marked removed but stays drawn in
    // place in its own look, accessory and all.
    r.part->require_component<AssamblyPart>().isRemoved = true;
    SceneObject& row = *vx::at(level.Condition_Buttons, index);
    if (r.Condition) {
      row.require_component<Button>().interactable = false;
      condition = "GOOD";
    } else {
      condition = "BROKEN";
      LevelSceneController::DamgeCount += 1;
      row.require_component<Button>().interactable = true;
      child_component<Label>(row, 1).color = Color::red();
      // DamgeCount is already raised here, so the first broken part makes it 1 and takes tile 0.
      const int slot = LevelSceneController::DamgeCount - 1;
      if (slot < 0) fault("no broken-part tile at " + std::to_string(slot));
      SceneObject& tile =
          ui.PanelInToggleDisAssamble->require_child(static_cast<std::size_t>(slot)).object();
      tile.set_active(true);
      child_component<Label>(tile, 0).color = Color::red();
      tile.require_component<Image>().sprite = r.Spriterender;
      // The tile is a second way to the row's repair, pressable while the row is.
      ui.link_broken_tile(slot, row);
    }
    // The row's children are found by position: name at 0, condition at 1, picture at 2.
    // Reordering them in the scene breaks these lookups.
    child_component<Label>(row, 0).text = r.part->name();
    row.set_active(true);
    child_component<Label>(row, 1).text = condition;
    child_component<Image>(row, 2).sprite = r.Spriterender;
    index += 1;
    start_routine(CRDelay());
    // With six parts, finishing index 5 makes it 6, which has no rotation, so no turn is queued.
    if (index < static_cast<int>(parts.size())) turn_later(1);
    HitRay_AssamblyPart->isRemoved = true;
    log::info("Rotaion is Done 0 to 180");
    // The old name is cleared just below; this makes the next step that finds a part print the new
    // one.
    useRay = true;
    ui.UnPrintNameAndCondition();
    visualization(false);
    ColliderSwitching();
  } else if (ishit) {
    HitRay_AssamblyPart->isRemoved = true;
    start_routine(CRDelay());
    // The part is not finished, so only the pressed piece is switched off and its other pieces
    // stay clickable.
    hit.object->require_component<MeshCollider>().set_enabled(false);
  }
  show_current_part_hint();
  if (index == static_cast<int>(parts.size())) {
    // Nothing is left to take apart: the control goes, and the broken parts come up.
    level.InteractButton->set_active(false);
    ui.ToggleDisAssamblePanel->set_active(true);
    ui.TotalCounter = LevelSceneController::DamgeCount;
    ui.TotalCounterTxt->text = "/" + std::to_string(ui.TotalCounter);
    level.unlock_assembly_when_paid();
    set_hint("Replace Broken Parts & Assemble");
    start_routine(ui.BlinkConditionPannel());
  }
}

Routine Electronics::CRDelay() {
  // A reference of its own keeps the routine on the same piece throughout the wait, whatever the
  // member points to by then.
  Ref<AssamblyPart> piece = HitRay_AssamblyPart;
  start_routine(piece->DisassambleAnimation());
  // Matches the one-second move in DisassambleAnimation(); repainting sooner would change the
  // piece's look on its way out.
  co_await seconds(1);
  piece->Full_transparent();
  piece->IsmeshEnabled = false;
  LevelSceneController::instance->IsPreforming = false;
}

void Electronics::On_Click_AssambleBtn() {
  if (!accept_click()) return;
  // Lowered again by AssemblingAnimation() when its move ends.
  LevelSceneController::instance->IsPreforming = true;
  ishit = true;
  isHighLightActive = false;
  DecreasingIndexAssembling();
}

// The reverse of IncreasingIndex(): a count of 3 drops to 2 and 1 in the lower branch, and
// reaching 0 steps index back to the previous part. The reference r still means the finished part
// after that step, which the restoring code below relies on.
void Electronics::DecreasingIndexAssembling() {
  LevelSceneController& level = *LevelSceneController::instance;
  Parts& r = vx::at(parts, index);
  AssamblyPart& piece = *HitRay_AssamblyPart;
  r.count -= 1;
  if (r.count <= 0) {
    index -= 1;
    if (index < 0) {
      level.FinalGameDecession();
      // The turn, the colliders and the hint below still need a valid part index.
      index = 0;
    }
    start_routine(CRdelayAssembling());
    log::info("Rotaion is Done 0 to 18000");
    useRay = true;
    level.LeveluiController->UnPrintNameAndCondition();
    turn_later(1);
    // Has to come before the repaint below: a piece whose IsmeshEnabled is still false gets
    // FullMaterial from this pass.
    VisualizationAssembling(false);
    piece.Actual_Color();
    piece.IsmeshEnabled = true;
    piece.isRemoved = false;
    // The part object is restored together with its last sub-piece, unless it is itself the piece
    // that was pressed.
    if (AssamblyPart& whole = r.part->require_component<AssamblyPart>(); &whole != &piece) {
      whole.Actual_Color();
      whole.IsmeshEnabled = true;
      whole.isRemoved = false;
    }
    ColliderSwitchingAssemble();
  } else if (ishit) {
    piece.Actual_Color();
    piece.IsmeshEnabled = true;
    start_routine(CRdelayAssembling());
    hit.object->require_component<MeshCollider>().set_enabled(false);
    piece.isRemoved = false;
  }
  show_current_part_hint();
}

// The animation goes on as a routine of its own; this one does not wait for its end.
Routine Electronics::CRdelayAssembling() {
  start_routine(HitRay_AssamblyPart->AssemblingAnimation());
  co_await end_of_frame();
}

void Electronics::ColliderSwitchingAssemble() {
  // While putting together, the pieces to press are those not yet back, which have IsmeshEnabled
  // false.
  switch_colliders([](const AssamblyPart& piece) { return !piece.IsmeshEnabled; });
}

// ---- targeting and highlight ----

void Electronics::on_physics_step() {
  LevelSceneController& level = *LevelSceneController::instance;
  if (level.isGamecompleted) return;
  if (!aim(hit_Intteractforbtn)) return;
  // useRay works as a latch, so the calls below run on a change of aim and not on every step. True
  // means the next hit on a part shows its name and button; false means the next hit elsewhere
  // takes them away. A ray that hits nothing has returned above and leaves both as they were.
  const bool on_part = hit_Intteractforbtn.object->has_tag("parts");
  if (on_part && useRay) {
    useRay = false;
    if (!is_part_index(index)) return;
    const Parts& r = parts[static_cast<std::size_t>(index)];
    level.LeveluiController->PrintNameandCondition(r.part->name(), r.Condition);
    if (level.isAssembling) {
      if (!isHighLightActive) VisualizationAssembling(true);
      level.InteractButtonAssemble->set_active(true);
      // Done even during an active highlight, unlike the pass before it, and only for the object
      // under the aim.
      Specific_visualization(hit_Intteractforbtn.object);
    } else {
      level.InteractButton->set_active(true);
      if (!isHighLightActive) visualization(true);
    }
  } else if (!on_part && !useRay) {
    useRay = true;
    level.LeveluiController->UnPrintNameAndCondition();
    if (!isHighLightActive) {
      visualization(false);
      VisualizationAssembling(false);
    }
    (level.isAssembling ? level.InteractButtonAssemble : level.InteractButton)->set_active(false);
  }
}

void Electronics::visualization(bool isHitting) {
  log::info("Visualization");
  highlight_pass(isHitting);
}

void Electronics::VisualizationAssembling(bool isHitting) {
  log::info("VisualizationAssembling()");
  highlight_pass(isHitting);
}

// Reaches the part objects and their direct children, not deeper levels.
void Electronics::highlight_pass(bool on) {
  for (const Parts& r : parts) {
    SceneObject& part = *r.part;
    ProcessPart(part.component<AssamblyPart>(), on);
    Transform& pt = part.transform();
    for (std::size_t c = 0; c < pt.child_count(); ++c)
      ProcessPart(pt.child(c)->object().component<AssamblyPart>(), on);
  }
}

// With the highlight on, a piece whose collider is enabled gets the transparent look. Any other
// piece returns to the look its IsmeshEnabled calls for, so a pass with false restores the whole
// device.
void Electronics::ProcessPart(AssamblyPart* assemblyPart, bool isHitting) {
  if (!assemblyPart) return;
  auto* collider = assemblyPart->component<MeshCollider>();
  if (collider && isHitting && collider->enabled())
    assemblyPart->Transparent_color();
  else if (assemblyPart->IsmeshEnabled)
    assemblyPart->Actual_Color();
  else
    assemblyPart->Full_transparent();
}

void Electronics::Specific_visualization(Ref<SceneObject> go) {
  go->require_component<AssamblyPart>().Transparent_color();
}

void Electronics::HighLight() {
  if (LevelSceneController::instance->isAssembling)
    VisualizationAssembling(true);
  else
    visualization(true);
}

// Uses the same test as ProcessPart(), a piece with an enabled collider, so true means HighLight()
// has at least one piece to paint.
bool Electronics::has_pressable_piece() const {
  auto pressable = [](const SceneObject& o) {
    const auto* collider = o.component<MeshCollider>();
    return o.component<AssamblyPart>() && collider && collider->enabled();
  };
  for (const Parts& r : parts) {
    if (pressable(*r.part)) return true;
    for (const Transform* child : r.part->transform().children())
      if (pressable(child->object())) return true;
  }
  return false;
}

void Electronics::HandleVisualization(bool shouldVisualize) {
  // An active highlight keeps its look; the pass below would repaint it.
  if (isHighLightActive) return;
  log::warning(shouldVisualize ? "visualization Done" : "!visualization Done");
  visualization(shouldVisualize);
}
