#include "platform/scene/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fault.h"
#include "platform/scene/clock.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace vx {
namespace {
// Tells managers apart, so a handle from an earlier engine's manager does not match a later one.
// It starts at 1 because 0 in a handle means no manager.
std::uint32_t next_serial = 1;
// Frame times add up to a hair under a whole second; without this a 1 s tween would end a frame
// late.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct TweenManager::Record {
  std::uint32_t index = 0;
  // Never 0, which is what a default-constructed handle holds; kill skips 0 when the counter
  // wraps.
  std::uint32_t generation = 1;
  State state = State::Free;
  Kind kind = Kind::Move;
  RotateMode mode = RotateMode::Shortest;
  Ease ease = Ease::OutQuad;
  LoopMode loop_type = LoopMode::Restart;
  int loops = 1;
  bool playing = true;
  // Set once the delay has passed and the start value has been read; until then from and from_q
  // mean nothing.
  bool started = false;
  bool auto_kill = true;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;  // since the start of the delay
  Ref<Object> target;
  Object* target_ptr = nullptr;  // compared only while target is alive
  Transform* transform = nullptr;
  glm::vec3 from{0.0f}, to{0.0f};  // float tweens use x
  glm::quat from_q{1, 0, 0, 0}, to_q{1, 0, 0, 0};
  std::function<float()> get;
  std::function<void(float)> set;
  std::function<void()> on_complete;

  // Where the last run ends: a BackAndForth with an even count comes back to the start.
  bool ends_at_start() const {
    return loop_type == LoopMode::BackAndForth && loops > 0 && loops % 2 == 0;
  }
};

TweenManager::TweenManager(const Clock& clock)
    : clock_(clock), serial_(next_serial++), last_time_(clock.time()) {}

TweenManager::~TweenManager() = default;

// The high bits pick the chunk, the low bits the place in it. When chunks_ grows only the pointers
// move, so a Record& stays valid while a callback adds tweens.
inline TweenManager::Record& TweenManager::record(std::uint32_t index) const {
  return chunks_[index >> kChunkBits][index & kMask];
}

Tween TweenManager::handle(const Record& r) const { return Tween(serial_, r.index, r.generation); }

TweenManager::Record& TweenManager::allocate(Kind kind, Ref<Object> target, float duration) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    // A multiple of the chunk size means the existing chunks are full.
    if ((size_ & kMask) == 0) {
      chunks_.push_back(std::make_unique<Record[]>(kMask + 1));
      // Reserved up front so that retiring tweens never allocates inside a frame.
      free_.reserve(size_ + kMask + 1);
      live_.reserve(size_ + kMask + 1);
    }
    index = size_++;
  }
  Record& r = record(index);
  // The generation survives the reset; starting again at 1 could make a handle to the slot's
  // former tween match the new one.
  const std::uint32_t generation = r.generation;
  r = Record{};
  r.index = index;
  r.generation = generation;
  r.state = State::Running;
  r.kind = kind;
  r.duration = duration;
  r.target = target;
  r.target_ptr = target.get();
  live_.push_back(index);
  return r;
}

Tween TweenManager::add_transform(Kind kind, Transform& target, const glm::vec3& to, float duration,
                                  RotateMode mode) {
  Record& r = allocate(kind, Ref<Object>(&target), duration);
  r.transform = &target;
  r.to = to;
  r.mode = mode;
  if (kind == Kind::Rotate) r.to_q = quat_from_euler(to);
  return handle(r);
}

Tween TweenManager::add_float(Ref<Object> owner, std::function<float()> get,
                              std::function<void(float)> set, float to, float duration) {
  Record& r = allocate(Kind::Float, owner, duration);
  r.get = std::move(get);
  r.set = std::move(set);
  r.to.x = to;
  return handle(r);
}

bool TweenManager::target_alive(const Record& r) const { return r.target.get() != nullptr; }

// Gives null as soon as the target is gone, even if update has not yet marked the record Dead.
TweenManager::Record* TweenManager::find(const Tween& h) {
  if (h.index_ >= size_) return nullptr;
  Record& r = record(h.index_);
  if (r.generation != h.generation_) return nullptr;
  if (r.state != State::Running && r.state != State::Complete) return nullptr;
  return target_alive(r) ? &r : nullptr;
}

const TweenManager::Record* TweenManager::find(const Tween& h) const {
  return const_cast<TweenManager*>(this)->find(h);
}

// The frame of most tweens, spelt out: a started position tween inside its first run. It does what
// advance does then; anything else is left to advance (false).
inline bool TweenManager::advance_move(Record& r, double dt) {
  if (r.kind != Kind::Move || !r.started) return false;
  const double elapsed = r.elapsed + dt;
  const double run = elapsed - r.delay;
  const double d = r.duration;
  // A run count is at least 1, so a run shorter than d is shorter than all of them.
  if (elapsed + kTimeEpsilon < r.delay || !(d > 0) || !(run + kTimeEpsilon < d)) return false;
  r.elapsed = elapsed;
  const float e = ease(r.ease, static_cast<float>(std::clamp(run / d, 0.0, 1.0)));
  r.transform->set_position(r.from + (r.to - r.from) * e);
  return true;
}

void TweenManager::update() {
  const double now = clock_.time();
  const double dt = now - last_time_;
  last_time_ = now;
  ++depth_;
  // A tween made earlier in this frame takes this frame's step, so it ends a frame before a wait
  // of the same length begun with it (a routine that waits for its tween sees it done). Tweens
  // made by callbacks during the loop land past n and wait for the next frame.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Record& r = record(live_[i]);
    if (r.state == State::Dead) continue;
    if (!target_alive(r)) {
      kill(r);
      continue;
    }
    if (r.state != State::Running || !r.playing) continue;
    if (!advance_move(r, dt)) advance(r, dt);
  }
  --depth_;
  if (depth_ == 0 && has_dead_) recycle();
}

void TweenManager::advance(Record& r, double dt) {
  r.elapsed += dt;
  if (r.elapsed + kTimeEpsilon < r.delay) return;
  if (!r.started && !begin(r)) return;
  const double run = r.elapsed - r.delay;
  const double d = r.duration;
  if (d <= 0) {
    if (r.loops < 0)
      set_end(r, false);
    else
      finish(r);
    return;
  }
  if (r.loops >= 0 && run + kTimeEpsilon >= d * r.loops) {
    finish(r);
    return;
  }
  // Most tweens are in their first run, which needs one division: (run + e) / d < 1 exactly when
  // run + e < d, and run - 0 * d is run.
  if (run + kTimeEpsilon < d) {
    apply(r, ease(r.ease, static_cast<float>(std::clamp(run / d, 0.0, 1.0))));
    return;
  }
  const double runs = std::floor((run + kTimeEpsilon) / d);
  const float p = static_cast<float>(std::clamp((run - runs * d) / d, 0.0, 1.0));
  const bool forward = r.loop_type == LoopMode::Restart || std::fmod(runs, 2.0) == 0;
  apply(r, ease(r.ease, forward ? p : 1 - p));
}

// Returns false when the getter faulted; the record is then Dead and the caller must stop.
bool TweenManager::begin(Record& r) {
  Transform* t = r.transform;  // null for float tweens
  switch (r.kind) {
    case Kind::Move:
      r.from = t->position();
      break;
    case Kind::LocalMove:
      r.from = t->local_position();
      break;
    case Kind::Rotate:
      r.from_q = t->rotation();
      // Shortest blends the quaternions, Unwrapped the angles. euler() gives angles in [0, 360),
      // so an unwrapped turn from -90 about y starts at 270.
      r.from = t->euler();
      break;
    case Kind::Scale:
      r.from = t->local_scale();
      break;
    case Kind::ScaleY:
      r.from.x = t->local_scale().y;
      break;
    case Kind::Float:
      if (!guarded("tween start value", [&] { r.from.x = r.get(); })) {
        kill(r);
        return false;
      }
      break;
  }
  r.started = true;
  return true;
}

inline void TweenManager::apply(Record& r, float e) {
  if (r.kind == Kind::Move) {
    r.transform->set_position(r.from + (r.to - r.from) * e);
    return;
  }
  if (r.kind == Kind::Rotate && r.mode == RotateMode::Shortest)
    r.transform->set_rotation(glm::slerp(r.from_q, r.to_q, e));
  else
    set_value(r, r.from + (r.to - r.from) * e);
}

inline void TweenManager::set_value(Record& r, const glm::vec3& v) {
  switch (r.kind) {
    case Kind::Move:
      r.transform->set_position(v);
      break;
    case Kind::LocalMove:
      r.transform->set_local_position(v);
      break;
    case Kind::Rotate:
      r.transform->set_euler(v);
      break;
    case Kind::Scale:
      r.transform->set_local_scale(v);
      break;
    case Kind::ScaleY: {
      // Read afresh at each step, so changes made to x and z in the meantime survive.
      glm::vec3 s = r.transform->local_scale();
      s.y = v.x;
      r.transform->set_local_scale(s);
      break;
    }
    case Kind::Float:
      // A faulting setter kills the tween, which is why finish and rewind check the state after
      // setting a value.
      if (!guarded("tween setter", [&] { r.set(v.x); })) kill(r);
      break;
  }
}

// Set, not interpolated, so that the ends are exact.
void TweenManager::set_end(Record& r, bool at_start) {
  if (r.kind == Kind::Rotate && r.mode == RotateMode::Shortest)
    r.transform->set_rotation(at_start ? r.from_q : r.to_q);
  else
    set_value(r, at_start ? r.from : r.to);
}

void TweenManager::finish(Record& r) {
  set_end(r, r.ends_at_start());
  if (r.state != State::Running) return;  // the setter faulted
  r.state = State::Complete;
  // Taken before kill changes it. With auto_kill the handle is therefore already inactive inside
  // the callback, and the comparison at the end fails, so the callback is dropped.
  const std::uint32_t generation = r.generation;
  if (r.auto_kill) kill(r);
  if (!r.on_complete) return;
  // Moved out so that the callback may replace it, or kill and recycle nothing under itself.
  std::function<void()> callback = std::move(r.on_complete);
  r.on_complete = nullptr;
  ++depth_;
  guarded("tween completion", callback);
  --depth_;
  // Put back only if this is still the same tween and the callback set no replacement; a kept
  // tween then calls it again after a restart.
  if (r.generation == generation && !r.on_complete) r.on_complete = std::move(callback);
}

// A tween that is already Complete has had its callback, so it is only killed. One still in its
// delay reads its start value first, since an even BackAndForth ends there. An endless one ends at
// its target value.
void TweenManager::complete_now(Record& r) {
  if (r.state != State::Running) {
    kill(r);
    return;
  }
  if (!r.started && !begin(r)) return;
  r.auto_kill = true;
  finish(r);
}

void TweenManager::kill(Record& r) {
  if (r.state == State::Free || r.state == State::Dead) return;
  r.state = State::Dead;
  if (++r.generation == 0) r.generation = 1;
  has_dead_ = true;
}

// The start value is not read again: a restarted tween runs from where it first began. One that
// never started has changed nothing, so there is nothing to set back.
void TweenManager::rewind(Record& r, bool play) {
  if (r.started) set_end(r, true);
  if (r.state == State::Dead) return;  // the setter faulted
  r.elapsed = 0;
  r.state = State::Running;
  r.playing = play;
}

void TweenManager::recycle() {
  std::erase_if(live_, [&](std::uint32_t index) {
    Record& r = record(index);
    if (r.state != State::Dead) return false;
    // Released here and not in kill, because a setter may kill its own tween and must not be
    // destroyed while it runs.
    r.get = nullptr;
    r.set = nullptr;
    r.on_complete = nullptr;
    r.target.reset();
    r.state = State::Free;
    free_.push_back(index);
    return true;
  });
  has_dead_ = false;
}

void TweenManager::kill_all(Object& target, bool complete) {
  const auto* object = dynamic_cast<const SceneObject*>(&target);
  auto matches = [&](const Record& r) {
    // Comparing addresses is sound only because target_alive is tested first; a destroyed target's
    // address may have been reused.
    if (r.target_ptr == &target) return true;
    const auto* c = object ? dynamic_cast<const Component*>(r.target_ptr) : nullptr;
    return c && &c->object() == object;
  };
  ++depth_;
  // Tweens added by completion callbacks land past n and are spared. The dead records wait for a
  // later recycle.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Record& r = record(live_[i]);
    if (r.state == State::Dead || r.state == State::Free || !target_alive(r) || !matches(r))
      continue;
    if (complete)
      complete_now(r);
    else
      kill(r);
  }
  --depth_;
}

// Runs no completion callbacks. Called from inside update, it only marks the records, and the
// outermost update recycles them.
void TweenManager::clear() {
  for (std::uint32_t index : live_) kill(record(index));
  if (depth_ == 0) recycle();
}

std::size_t TweenManager::active_count() const {
  return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [&](std::uint32_t i) {
    const Record& r = record(i);
    return (r.state == State::Running || r.state == State::Complete) && target_alive(r);
  }));
}

// The handle: every call resolves through the running engine, so a stale handle does nothing.

TweenManager* Tween::manager() const {
  Engine* e = Engine::current_or_null();
  if (!e || manager_ == 0) return nullptr;
  TweenManager& m = e->tweens();
  return m.serial_ == manager_ ? &m : nullptr;
}

Tween Tween::set_ease(Ease e) const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) r->ease = e;
  return *this;
}

Tween Tween::set_delay(float seconds) const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) r->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::set_loops(int count, LoopMode type) const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) {
      // Any negative count means endless, and 0 is raised to 1.
      r->loops = count < 0 ? -1 : std::max(1, count);
      r->loop_type = type;
    }
  return *this;
}

Tween Tween::on_complete(std::function<void()> callback) const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) r->on_complete = std::move(callback);
  return *this;
}

Tween Tween::set_kill_on_complete(bool auto_kill) const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) {
      r->auto_kill = auto_kill;
      // finish has already run for a completed tween and will not come back to kill it, so that
      // happens here.
      if (auto_kill && r->state == TweenManager::State::Complete) m->kill(*r);
    }
  return *this;
}

void Tween::kill(bool complete) const {
  TweenManager* m = manager();
  auto* r = m ? m->find(*this) : nullptr;
  if (!r) return;
  if (!complete) {
    m->kill(*r);
    return;
  }
  // Keeps a clear() in the completion callback from recycling the record that complete_now is
  // still using.
  ++m->depth_;
  m->complete_now(*r);
  --m->depth_;
}

void Tween::pause() const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) r->playing = false;
}

void Tween::play() const {
  // A completed tween is left alone; only restart or rewind makes it Running again.
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this); r && r->state == TweenManager::State::Running) r->playing = true;
}

void Tween::restart() const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) m->rewind(*r, true);
}

void Tween::rewind() const {
  if (TweenManager* m = manager())
    if (auto* r = m->find(*this)) m->rewind(*r, false);
}

bool Tween::is_active() const {
  const TweenManager* m = manager();
  return m && m->find(*this);
}

bool Tween::is_playing() const {
  const TweenManager* m = manager();
  const auto* r = m ? m->find(*this) : nullptr;
  return r && r->state == TweenManager::State::Running && r->playing;
}

}  // namespace vx
