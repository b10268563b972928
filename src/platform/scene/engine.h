#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/stop_request.h"
#include "platform/scene/clock.h"
#include "platform/scene/delayed_calls.h"
#include "platform/scene/module.h"
#include "platform/scene/random.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/tween_manager.h"
#include "platform/scene/world.h"

namespace vx {

// Which slot of an engine's run state a type takes: numbered on first use, the same in every
// engine of the process.
std::size_t next_run_state_slot();
template <class T>
std::size_t run_state_slot() {
  static const std::size_t slot = next_run_state_slot();  // a type's number: process-wide
  return slot;
}

// Composition root of one running game: the world, the clock and the schedulers, the services
// added as modules, and the run state (registries, answers, the game's shared values) that a new
// engine starts without. A component reaches it through its world (Component::engine()).
class Engine {
 public:
  struct Options {
    std::uint64_t seed = 0;
  };
  Engine() : Engine(Options{}) {}
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine whose frame is running, else the newest alive: for the static helpers of game
  // code that have no engine at hand (asked for on every RunStatic access, so kept in one word).
  static Engine& current() {
    if (!current_) fault_no_engine();
    return *current_;
  }
  static Engine* current_or_null() { return current_; }

  World& world() { return *world_; }
  Clock& clock() { return clock_; }
  RandomSource& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayed_calls() { return delayed_; }
  TweenManager& tweens() { return tweens_; }

  template <class M>
  M& add_module(std::unique_ptr<M> module) {
    M& ref = *module;
    modules_.push_back({&typeid(M), std::move(module)});
    const Phases phases = ref.phases();
    for (int p = 0; p < kPhaseCount; ++p)
      if (phases & phase_bit(static_cast<Phase>(p))) acting_[p].push_back(&ref);
    return ref;
  }
  // Asked for on every ray, key or camera look-up: the type's own description is looked for
  // first, which needs no comparison of names.
  template <class M>
  M* module() const {
    const std::type_info& wanted = typeid(M);
    for (const auto& [type, m] : modules_)
      if (type == &wanted) return static_cast<M*>(m.get());
    for (const auto& [type, m] : modules_)
      if (*type == wanted) return static_cast<M*>(m.get());
    return nullptr;
  }

  // The run's one T, made empty on first ask and dropped with the engine (after its world and
  // modules, which may still use it while they close).
  template <class T>
  T& state() {
    return state_in<T>(run_state_slot<T>());
  }
  // The run's T in a slot numbered by next_run_state_slot(), made from args on first ask.
  template <class T, class... A>
  T& state_in(std::size_t slot, const A&... args) {
    if (slot < states_.size()) [[likely]]
      if (void* made = states_[slot].get()) [[likely]]
        return *static_cast<T*>(made);
    return make_state<T>(slot, args...);
  }

  // One frame in engine order, real_dt seconds after the previous one.
  void frame(double real_dt);
  static constexpr double kHeadlessFrame = 1.0 / 60.0;
  void run_frames(int count) {
    for (int i = 0; i < count && !stop_requested(); ++i) frame(kHeadlessFrame);
  }

  // Ends the game as a killed process would: no callbacks, nothing saved.
  void discard();

 private:
  void phase(Phase p);
  // Kept out of the callers: the first ask of a run only.
  template <class T, class... A>
  [[gnu::noinline]] T& make_state(std::size_t slot, const A&... args) {
    // Made before the slot is taken: making it may ask for other state.
    RunStatePtr made(new T(args...), {[](void* p) { delete static_cast<T*>(p); }});
    if (slot >= states_.size()) states_.resize(slot + 1);
    states_[slot] = std::move(made);
    return *static_cast<T*>(states_[slot].get());
  }
  [[noreturn]] static void fault_no_engine();
  friend class Framing;
  static inline Engine* current_ = nullptr;  // which engine acts: the one pointer left of that
  struct RunStateDelete {
    void (*drop)(void*) = nullptr;
    void operator()(void* p) const { drop(p); }
  };
  using RunStatePtr = std::unique_ptr<void, RunStateDelete>;

  std::vector<RunStatePtr> states_;  // first, so that it goes last

  Clock clock_;
  RandomSource random_;
  RoutineScheduler routines_{clock_};
  DelayedCalls delayed_{clock_};
  TweenManager tweens_{clock_};
  std::unique_ptr<World> world_;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<Module>>> modules_;
  std::array<std::vector<Module*>, kPhaseCount> acting_;  // per phase, in the order added
};

}  // namespace vx
