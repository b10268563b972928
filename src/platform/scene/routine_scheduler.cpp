/*
 * Owns the coroutine handles of started routines and resumes each one when its wait is over.
 * start() runs a routine at once up to its first wait; run() then records when that wait began,
 * and the two resume passes of a frame ask due() whether it has ended. A finished entry keeps its
 * slot with an empty handle, so indices stay valid while routines start and stop one another, and
 * compact() removes such slots after a pass.
 */
#include "platform/scene/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/fault.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"

namespace vx {
namespace {
constexpr double kTimeEpsilon = 1e-6;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
}  // namespace

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
  entries_.clear();
  active_ids_.clear();
  live_ = 0;
}

RoutineId RoutineScheduler::start(Component& host, Routine routine) {
  if (!routine.valid()) return {};
  Entry e;
  // The scheduler takes over the handle here; finish() or clear() must destroy it.
  e.handle = routine.release();
  e.host = Ref<Component>(&host);
  e.host_ptr = &host;
  e.id = next_id_++;
  entries_.push_back(e);
  // Ids only grow, so appending keeps the list sorted for the binary searches in running() and
  // finish().
  active_ids_.push_back(e.id);
  ++live_;
  run(entries_.size() - 1);
  return RoutineId{e.id};
}

std::size_t RoutineScheduler::find(std::uint64_t id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id && entries_[i].handle) return i;
  return kNone;
}

bool RoutineScheduler::running(RoutineId id) const {
  return std::binary_search(active_ids_.begin(), active_ids_.end(), id.value);
}

void RoutineScheduler::stop(RoutineId id) {
  std::size_t i = find(id.value);
  if (i == kNone) return;
  if (entries_[i].running) {
    entries_[i].stopped = true;  // a routine cannot be destroyed while it runs; run() ends it
    return;
  }
  finish(i);
}

void RoutineScheduler::stop_all(const Component& host) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].handle || entries_[i].host_ptr != &host) continue;
    if (entries_[i].running)
      entries_[i].stopped = true;
    else
      finish(i);
  }
}

void RoutineScheduler::finish(std::size_t i) {
  Entry& e = entries_[i];
  if (!e.handle) return;
  e.handle.destroy();
  e.handle = {};
  auto it = std::lower_bound(active_ids_.begin(), active_ids_.end(), e.id);
  if (it != active_ids_.end() && *it == e.id) active_ids_.erase(it);
  --live_;
}

void RoutineScheduler::run(std::size_t i) {
  Routine::Handle h = entries_[i].handle;
  entries_[i].running = true;
  ++depth_;
  h.resume();
  --depth_;
  // Resuming may have started other routines and moved the entries.
  Entry& e = entries_[i];
  e.running = false;
  auto& promise = h.promise();
  // An exception kept by the promise is rethrown under the guard to be reported, before finish()
  // destroys the promise that holds it.
  if (promise.error) {
    Component* host = e.host.get();
    guarded([&] { return (host ? host->class_info().name : std::string("?")) + " routine"; },
            [&] { std::rethrow_exception(promise.error); });
    finish(i);
    return;
  }
  // Covers a routine that returned, one stopped during its own run, and one whose host went away
  // meanwhile.
  if (h.done() || e.stopped || !e.host) {
    finish(i);
    return;
  }
  e.wait_frame = clock_.frame();
  e.waited_in_end_phase = in_end_phase_;
  switch (promise.wait) {
    case WaitKind::GameSeconds:
      e.wake = clock_.time() + promise.wait_value;
      break;
    case WaitKind::RealSeconds:
      e.wake = clock_.real_time() + promise.wait_value;
      break;
    default:
      break;
  }
}

bool RoutineScheduler::due(const Entry& e, bool end_phase) const {
  const auto& p = e.handle.promise();
  if (end_phase) {
    // A wait begun earlier in this frame ends in this frame's end phase. One begun in the end
    // phase itself lasts until the next frame's, or a routine that loops on this wait would never
    // leave the frame.
    return p.wait == WaitKind::EndOfFrame &&
           (e.wait_frame < clock_.frame() || !e.waited_in_end_phase);
  }
  // Even a wait of zero seconds lasts until the next frame.
  if (e.wait_frame >= clock_.frame()) return false;
  switch (p.wait) {
    case WaitKind::NextFrame:
    case WaitKind::None:
      return true;
    case WaitKind::GameSeconds:
      // The margin keeps rounding in the summed time from delaying a wake by a whole frame.
      return clock_.time() + kTimeEpsilon >= e.wake;
    case WaitKind::RealSeconds:
      return clock_.real_time() + kTimeEpsilon >= e.wake;
    case WaitKind::Routine:
      // An id that is finished or unknown counts as not running, so waiting on it ends at the next
      // check.
      return !running(RoutineId{p.wait_target});
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::resume_frame_waits() { resume_due(false); }

void RoutineScheduler::resume_end_of_frame_waits() { resume_due(true); }

void RoutineScheduler::resume_due(bool end_phase) {
  in_end_phase_ = end_phase;
  // Routines started during the pass lie beyond n and are not visited; they have already had their
  // first run in start().
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle) continue;
    if (!e.host) {
      finish(i);
      continue;
    }
    if (due(e, end_phase)) run(i);
  }
  in_end_phase_ = false;
  compact();
}

void RoutineScheduler::compact() {
  // While a routine is being resumed, run() holds an index into the entries, which erasing would
  // shift.
  if (depth_ > 0 || live_ == entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace vx
