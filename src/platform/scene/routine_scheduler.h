#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace vx {

class Clock;
class Component;

// Runs started routines: each frame after on_frame those waiting on a frame, on seconds or on
// another routine, and at the end of the frame those waiting for it. A routine whose host is gone
// ends.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId start(Component& host, Routine routine);
  void stop(RoutineId id);
  void stop_all(const Component& host);
  bool running(RoutineId id) const;

  void resume_frame_waits();
  void resume_end_of_frame_waits();

  std::size_t count() const { return live_; }
  void clear();

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> host;
    const Component* host_ptr = nullptr;
    std::uint64_t id = 0;
    double wake = 0;
    std::uint64_t wait_frame = 0;
    bool waited_in_end_phase = false;
    bool running = false;
    bool stopped = false;
  };
  void resume_due(bool end_phase);
  void run(std::size_t index);
  void finish(std::size_t index);
  bool due(const Entry& e, bool end_phase) const;
  std::size_t find(std::uint64_t id) const;
  void compact();

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::vector<std::uint64_t> active_ids_;  // sorted ids of unfinished routines, for running()
  std::uint64_t next_id_ = 1;
  std::size_t live_ = 0;
  bool in_end_phase_ = false;
  int depth_ = 0;
};

}  // namespace vx
