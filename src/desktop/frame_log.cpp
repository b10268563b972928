/*
 * Writes the recorded times followed by their summary, which is computed only at that point from a
 * sorted copy, so the log keeps its frame order.
 */
#include "desktop/frame_log.h"

#include <algorithm>
#include <fstream>

namespace vx::desktop {

FrameStats frame_stats(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    // Adding 0.5 rounds to the nearest rank: for 20 times, q = 0.95 gives 18.05 + 0.5, so index
    // 18.
    const std::size_t i = static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1) + 0.5);
    return ms[std::min(i, ms.size() - 1)];
  };
  return {at(0.5), at(0.95)};
}

bool FrameLog::write(const std::string& path, long peak_rss_kb) const {
  std::ofstream out(path);
  for (double ms : ms_) out << ms << "\n";
  const FrameStats s = frame_stats(ms_);
  out << "# frames " << ms_.size() << "\n# median_ms " << s.median << "\n# p95_ms " << s.p95
      << "\n# first_frame_ms " << first_frame_ * 1000.0 << "\n# peak_rss_kb " << peak_rss_kb
      << "\n";
  for (const auto& [name, frame] : marks_) out << "# shot " << name << " frame " << frame << "\n";
  return static_cast<bool>(out);
}

}  // namespace vx::desktop
