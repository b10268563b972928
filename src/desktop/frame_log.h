#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vx::desktop {

// Frame time figures in milliseconds.
struct FrameStats {
  double median = 0, p95 = 0;
};
FrameStats frame_stats(std::vector<double> frame_ms);

// Each frame's time, and names given to some frames (screenshots), written as the file of
// --frame-times: one time a line, then the summary and the marks as `#` lines, so that the times
// of a stretch of play between two marks can be taken apart.
class FrameLog {
 public:
  void add(double ms) { ms_.push_back(ms); }
  // Marks the frame added next.
  void mark(std::string name) { marks_.emplace_back(std::move(name), ms_.size()); }
  void set_first_frame(double seconds) { first_frame_ = seconds; }
  bool has_first_frame() const { return first_frame_ >= 0; }
  const std::vector<double>& times() const { return ms_; }
  // False when the file cannot be written.
  bool write(const std::string& path, long peak_rss_kb) const;

 private:
  std::vector<double> ms_;
  std::vector<std::pair<std::string, std::size_t>> marks_;
  double first_frame_ = -1;
};

}  // namespace vx::desktop
