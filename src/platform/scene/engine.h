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

// Composition root of one running game: the world, the clock and the schedulers, plus the
// services added as modules. Game code reaches it through Engine::current().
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

  static Engine& current();
  static Engine* current_or_null();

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

  Clock clock_;
  RandomSource random_;
  RoutineScheduler routines_{clock_};
  DelayedCalls delayed_{clock_};
  TweenManager tweens_{clock_};
  std::unique_ptr<World> world_;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<Module>>> modules_;
  std::array<std::vector<Module*>, kPhaseCount> acting_;  // per phase, in the order added
  Engine* previous_ = nullptr;
};

}  // namespace vx
