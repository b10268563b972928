/*
 * Drives a scale pulse from a named bool parameter. Setting a parameter and each frame both
 * compare that parameter with the running state, so a value changed directly in the list is picked
 * up at the next frame. Starting a pulse records the scale, frames multiply it, and ending or
 * disabling puts it back.
 */
#include "platform/animation/animator.h"

#include <cmath>
#include <numbers>

#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace vx {

void AnimatorParameter::describe(RecordBuilder<AnimatorParameter>& b) {
  b.field(VX_MEMBER(name)).field(VX_MEMBER(value));
}

VX_DEFINE_CLASS(Animator)
void Animator::describe(ClassBuilder<Animator>& b) {
  b.unique();
  b.field(VX_MEMBER(parameters))
      .field(VX_MEMBER(pulse_parameter))
      .field(VX_MEMBER(pulse_scale))
      .field(VX_MEMBER(pulse_period))
      .op(VX_MEMBER(set_bool));
}

void Animator::set_bool(const std::string& name, bool value) {
  for (auto& p : parameters)
    if (p.name == name) {
      p.value = value;
      apply_pulse();
      return;
    }
  parameters.push_back({name, value});
  apply_pulse();
}

bool Animator::get_bool(const std::string& name) const {
  for (const auto& p : parameters)
    if (p.name == name) return p.value;
  return false;
}

float Animator::pulse_factor(float pulse_time) const {
  if (pulse_period <= 0) return 1;
  // With a period of 0.8 and a scale of 1.15, 0.2 seconds gives phase 0.25 and factor 1.075, and
  // 0.4 seconds gives phase 0.5 and the full 1.15.
  const float phase = std::fmod(pulse_time, pulse_period) / pulse_period;
  // Eases out of 1 and into pulse_scale at mid-period, then back.
  const float rise = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase);
  return 1.0f + (pulse_scale - 1.0f) * rise;
}

void Animator::apply_pulse() {
  const bool want = get_bool(pulse_parameter);
  if (want == pulsing_) return;
  if (want) {
    pulsing_ = true;
    pulse_time_ = 0;
    // Taken once per pulse: each frame multiplies this value and not the current scale, so the
    // factors don't compound.
    rest_scale_ = transform().local_scale();
  } else {
    end_pulse();
  }
}

void Animator::end_pulse() {
  if (!pulsing_) return;
  pulsing_ = false;
  transform().set_local_scale(rest_scale_);
}

void Animator::on_frame() {
  apply_pulse();
  if (!pulsing_) return;
  pulse_time_ += GameTime::frame_time();
  transform().set_local_scale(rest_scale_ * pulse_factor(pulse_time_));
}

void Animator::on_disable() { end_pulse(); }

}  // namespace vx
