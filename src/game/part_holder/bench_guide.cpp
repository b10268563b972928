#include "game/part_holder/bench_guide.h"

#include "game/part_holder/replace_damage_part.h"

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
      .field(VX_MEMBER(success));
}

bool BenchGuide::bench_finished() { return Damage_part::IsAssembling && Damage_part::INDEX < 0; }

std::string BenchGuide::instruction() const {
  if (bench_finished()) return finished;
  const Damage_part& h = *holder;
  if (const Replace_Damage_Part* part = h.replace_part_script.get(); part && part->isDragging) {
    if (!h.is_selected(part->transform())) return not_ready;
    return part->throwing() ? carry_to_bin : carry_home;
  }
  const auto& steps = Damage_part::IsAssembling ? fitting_steps : removal_steps;
  const int i = Damage_part::INDEX;
  return i >= 0 && i < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(i)]
                                                      : std::string();
}

void BenchGuide::on_frame() {
  std::string text = instruction();
  if (line->text != text) line->text = std::move(text);
  const bool done = bench_finished();
  if (success->active_flag() != done) success->set_active(done);
}
