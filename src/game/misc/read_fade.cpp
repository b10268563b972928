/*
 * Dims a panel's graphics once its text has had time to be read. Creation records each graphic's
 * authored alpha and the first label; enabling, or a change in that label's text, restarts the
 * timer.
 */
#include "game/misc/read_fade.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"

using namespace vx;

VX_DEFINE_CLASS(ReadFade)
void ReadFade::describe(ClassBuilder<ReadFade>& b) {
  b.field(VX_MEMBER(read_seconds)).field(VX_MEMBER(fade_seconds)).field(VX_MEMBER(faded_alpha));
}

// Visits a parent's graphics before its children's, which decides which label counts as first.
void ReadFade::gather(Transform& t) {
  for (const auto& c : t.object().components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()))
      shades_.push_back({Ref<UiGraphic>(g), g->color.a});
  for (Transform* child : t.children()) gather(*child);
}

void ReadFade::on_create() {
  gather(transform());
  for (const Shade& s : shades_)
    if (auto* l = dynamic_cast<Label*>(s.graphic.get())) {
      label_ = Ref<Label>(l);
      break;
    }
}

void ReadFade::on_enable() {
  shown_for_ = 0;
  if (const std::string* text = first_text()) text_ = *text;
  apply(1);
}

const std::string* ReadFade::first_text() const {
  const Label* l = label_.get();
  return l ? &l->text : nullptr;
}

void ReadFade::on_late_frame() {
  if (const std::string* text = first_text(); text && *text != text_) {
    text_ = *text;
    shown_for_ = 0;
  }
  shown_for_ += GameTime::unscaled_frame_time();
  const float past = shown_for_ - read_seconds;
  // With a two-second fade to 0.4, one second past reading gives t = 0.5 and a factor of 0.7. A
  // fade time of zero switches at once, avoiding the division.
  const float t =
      fade_seconds > 0 ? std::clamp(past / fade_seconds, 0.0f, 1.0f) : (past >= 0 ? 1.0f : 0.0f);
  apply(1 + (faded_alpha - 1) * t);
}

void ReadFade::apply(float alpha) {
  // Scales the recorded alpha, not the current one, so repeated calls do not compound.
  if (alpha == alpha_) return;
  alpha_ = alpha;
  for (Shade& s : shades_)
    if (UiGraphic* g = s.graphic.get()) g->color.a = s.alpha * alpha;
}
