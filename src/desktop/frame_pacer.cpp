#include "desktop/frame_pacer.h"

#include <algorithm>

namespace vx::desktop {

FramePacer::FramePacer(int refresh_hz)
    : period_(1.0 / (refresh_hz >= 30 && refresh_hz <= 480 ? refresh_hz : 60)) {}

double FramePacer::wait(double frame_start, double now) const {
  // A late frame starts the next one at once: catching up would only draw frames faster.
  return std::clamp(frame_start + period_ - now, 0.0, period_);
}

}  // namespace vx::desktop
