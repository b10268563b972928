/*
 * Advances game time and real time frame by frame and deals out fixed physics steps. The caller
 * runs begin_frame once, then next_fixed_step until it returns false, then end_fixed_steps; until
 * that last call frame_time reports the fixed step. GameTime forwards to the clock of the current
 * engine.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace vx {

void Clock::begin_frame(double real_dt) {
  // The clamp applies to the real clocks too: a stall of 1 s advances each of them by 0.25 s.
  real_dt = std::clamp(real_dt, 0.0, kMaxFrameTime);
  ++frame_;
  unscaled_dt_ = static_cast<float>(real_dt);
  dt_ = static_cast<float>(real_dt * time_scale_);
  real_time_ += real_dt;
  unscaled_time_ += real_dt;
  time_ += real_dt * time_scale_;
  fixed_accumulator_ += real_dt * time_scale_;
  fixed_steps_this_frame_ = 0;
}

bool Clock::next_fixed_step() {
  // A small tolerance keeps 0.02 s steps from drifting a frame late through rounding.
  if (fixed_accumulator_ + 1e-9 < kFixedStep) return false;
  if (fixed_steps_this_frame_ == kMaxFixedStepsPerFrame) {
    fixed_accumulator_ = 0;  // a stalled frame drops the backlog instead of spiralling
    return false;
  }
  // The remainder carries over: at 1/60 s a frame, the first owes no step, and the second reaches
  // 0.0333, runs one and keeps 0.0133.
  fixed_accumulator_ -= kFixedStep;
  ++fixed_steps_this_frame_;
  in_fixed_step_ = true;
  return true;
}

float GameTime::frame_time() { return Engine::current().clock().frame_time(); }
float GameTime::unscaled_frame_time() { return Engine::current().clock().unscaled_frame_time(); }
float GameTime::time() { return static_cast<float>(Engine::current().clock().time()); }
float GameTime::unscaled_time() {
  return static_cast<float>(Engine::current().clock().unscaled_time());
}
float GameTime::real_seconds() { return static_cast<float>(Engine::current().clock().real_time()); }
float GameTime::time_scale() { return Engine::current().clock().time_scale(); }
void GameTime::set_time_scale(float scale) { Engine::current().clock().set_time_scale(scale); }
std::uint64_t GameTime::frame_number() { return Engine::current().clock().frame(); }

}  // namespace vx
