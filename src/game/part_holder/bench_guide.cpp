#include "game/part_holder/bench_guide.h"

#include "game/part_holder/replace_damage_part.h"
#include "platform/core/geometry.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"

using namespace vx;

VX_DEFINE_CLASS(BenchGuide)
void BenchGuide::describe(ClassBuilder<BenchGuide>& b) {
  b.field(VX_MEMBER(holder))
      .field(VX_MEMBER(line))
      .field(VX_MEMBER(removal_steps))
      .field(VX_MEMBER(fitting_steps))
      .field(VX_MEMBER(carry_to_bin))
      .field(VX_MEMBER(carry_home))
      .field(VX_MEMBER(not_ready))
      .field(VX_MEMBER(finished))
      .field(VX_MEMBER(success))
      .field(VX_MEMBER(marker), kSerialized | kOptional)
      .field(VX_MEMBER(marker_height))
      .field(VX_MEMBER(wrong_part), kSerialized | kOptional)
      .field(VX_MEMBER(wrong_seconds), kSerialized | kOptional);
}

// A negative INDEX means finished only while assembling; during removal it just leaves the line
// empty and the marker hidden.
bool BenchGuide::bench_finished() { return Damage_part::IsAssembling && Damage_part::INDEX < 0; }

const Replace_Damage_Part* BenchGuide::dragged() const {
  const Replace_Damage_Part* part = holder->replace_part_script.get();
  return part && part->isDragging ? part : nullptr;
}

const std::string& BenchGuide::instruction() const {
  static const std::string kNone;
  if (bench_finished()) return finished;
  if (wrong_shown()) return wrong_part;
  if (const Replace_Damage_Part* part = dragged()) {
    if (!holder->is_selected(part->transform())) return not_ready;
    return part->throwing() ? carry_to_bin : carry_home;
  }
  const auto& steps = Damage_part::IsAssembling ? fitting_steps : removal_steps;
  const int i = Damage_part::INDEX;
  return i >= 0 && i < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(i)] : kNone;
}

bool BenchGuide::wrong_shown() const {
  return !wrong_part.empty() && GameTime::unscaled_time() < wrong_until_;
}

// A press that lands on a part of the pack other than the one to touch now: the bounds of every
// part count, whether its collider is on or not, and the selected part wins where they overlap
// (a new cell lies inside the old one).
void BenchGuide::answer_wrong_press() {
  if (!Input::pointer_pressed(0) || Input::pointer_over_interface() || bench_finished() ||
      dragged())
    return;
  const Camera* camera = Camera::main_camera();
  if (!camera) return;
  const Ray ray = camera->screen_ray(Input::pointer_position());
  bool other = false;
  for (const Ref<Transform>& part : holder->items_List) {
    const Transform* t = part.get();
    const Collider* c = t ? t->object().component<Collider>() : nullptr;
    if (!c || !ray_aabb(ray, c->bounds(), 100)) continue;
    if (holder->is_selected(*t)) return;
    other = true;
  }
  if (other) wrong_until_ = GameTime::unscaled_time() + wrong_seconds;
}

void BenchGuide::on_frame() {
  answer_wrong_press();
  // Read in place: a copy every frame would allocate.
  const std::string& text = instruction();
  if (line->text != text) line->text = text;
  const bool done = bench_finished();
  if (success->active_flag() != done) success->set_active(done);
  place_marker();
}

// Over the part's own point (where the tool goes) and on top of what a press would hit.
glm::vec3 BenchGuide::above(const Transform& part) const {
  glm::vec3 p = part.position();
  // Without a collider, or with empty bounds, the height stays that of the part's own position.
  if (const auto* c = part.object().component<Collider>(); c && !c->bounds().is_empty())
    p.y = c->bounds().max.y;
  return p + glm::vec3(0, marker_height, 0);
}

void BenchGuide::place_marker() {
  Transform* ring = marker.get();
  if (!ring) return;
  const auto& parts = holder->items_List;
  const int i = Damage_part::INDEX;
  // The marker is hidden during a drag, when the advice is about where to carry the part.
  const bool shown =
      !bench_finished() && !dragged() && i >= 0 && i < static_cast<int>(parts.size());
  // Placed before it is shown, so that it does not appear at the previous part first.
  if (shown) ring->set_position(above(*parts[static_cast<std::size_t>(i)]));
  if (ring->object().active_flag() != shown) ring->object().set_active(shown);
}
