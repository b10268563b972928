/*
 * Runs a game frame in a fixed order: the clock advances first, then module phases alternate with
 * component callbacks, routines, delayed calls and tweens. A file-wide pointer names the current
 * engine; the constructor sets it and the destructor puts the previous one back, so nested engines
 * must end in reverse order of creation.
 */
#include "platform/scene/engine.h"

#include "platform/core/fault.h"

namespace vx {
namespace {
Engine* current_engine = nullptr;
}

Engine::Engine(Options options) : random_(options.seed), previous_(current_engine) {
  current_engine = this;
  world_ = std::make_unique<World>();
}

Engine::~Engine() {
  world_.reset();  // on_disable / on_destroy still see every service
  routines_.clear();
  delayed_.clear();
  for (auto& acting : acting_) acting.clear();
  modules_.clear();
  current_engine = previous_;
}

Engine& Engine::current() {
  if (!current_engine) fault("no engine is running");
  return *current_engine;
}

Engine* Engine::current_or_null() { return current_engine; }

void Engine::phase(Phase p) {
  // By index: a module may add another while it acts.
  const std::vector<Module*>& acting = acting_[static_cast<std::size_t>(p)];
  for (std::size_t i = 0; i < acting.size(); ++i) acting[i]->on_phase(p);
}

void Engine::frame(double real_dt) {
  Lifecycle& life = world_->lifecycle();
  clock_.begin_frame(real_dt);
  phase(Phase::Input);
  life.run_starts();
  // May run no step or several in one frame, depending on the clock.
  while (clock_.next_fixed_step()) {
    life.run_on_physics_step();
    phase(Phase::FixedStep);
  }
  clock_.end_fixed_steps();
  phase(Phase::Pointer);
  // Components enabled during the fixed steps or the pointer phase get on_start here, before their
  // first on_frame.
  life.run_starts();
  life.run_on_frame();
  routines_.resume_frame_waits();
  delayed_.run_due();
  tweens_.update();
  phase(Phase::Tweens);
  life.run_on_late_frame();
  phase(Phase::Camera);
  phase(Phase::Render);
  routines_.resume_end_of_frame_waits();
  world_->flush_destroys();
  phase(Phase::EndOfFrame);
}

void Engine::discard() {
  routines_.clear();
  delayed_.clear();
  tweens_.clear();
  world_->discard_all();
}

}  // namespace vx
