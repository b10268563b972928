#pragma once

namespace vx::desktop {

// Keeps frames from coming faster than the display shows them. A display that paces its swaps
// (vsync) already spends the period in the swap, which leaves nothing to wait; one that does not
// (a virtual X server, some drivers) would otherwise have the game draw as fast as the
// processor allows, for pictures nobody sees.
class FramePacer {
 public:
  // refresh_hz: the display's rate; 0 or an implausible value means 60.
  explicit FramePacer(int refresh_hz = 60);
  double period() const { return period_; }
  // Seconds to wait now so that a frame begun at frame_start lasts at least one period; `now` is
  // after its picture went on screen.
  double wait(double frame_start, double now) const;

 private:
  double period_;
};

}  // namespace vx::desktop
