#pragma once

#include <cstdint>

namespace vx {

// Game time (scaled by the time scale) and real time. Headless, every frame is exactly 1/60 s of
// real time; on desktop the backend passes the measured frame time.
class Clock {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr int kMaxFixedStepsPerFrame = 5;
  static constexpr double kMaxFrameTime = 0.25;

  void begin_frame(double real_dt);
  // True while another fixed step is due this frame; consumes it.
  bool next_fixed_step();
  void end_fixed_steps() { in_fixed_step_ = false; }

  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  double real_time() const { return real_time_; }
  float frame_time() const { return in_fixed_step_ ? static_cast<float>(kFixedStep) : dt_; }
  float unscaled_frame_time() const { return unscaled_dt_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  std::uint64_t frame() const { return frame_; }

 private:
  double time_ = 0, unscaled_time_ = 0, real_time_ = 0;
  float dt_ = 0, unscaled_dt_ = 0;
  float time_scale_ = 1;
  double fixed_accumulator_ = 0;
  int fixed_steps_this_frame_ = 0;
  bool in_fixed_step_ = false;
  std::uint64_t frame_ = 0;
};

// The clock of the running engine, for game code.
struct GameTime {
  static float frame_time();
  static float unscaled_frame_time();
  static float time();
  static float unscaled_time();
  static float real_seconds();
  static float time_scale();
  static void set_time_scale(float scale);
  static float physics_step() { return static_cast<float>(Clock::kFixedStep); }
  static std::uint64_t frame_number();
};

}  // namespace vx
