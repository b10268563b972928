#include "platform/scene/engine.h"

#include <algorithm>
#include <atomic>

#include "platform/core/fault.h"

namespace vx {
namespace {
// Engines alive, oldest first, and the one whose frame is running: what current() answers
// where a caller has no engine at hand (the static helpers of game code).
std::vector<Engine*> live_engines;
Engine* framing = nullptr;

Engine* acting() {
  if (framing) return framing;
  return live_engines.empty() ? nullptr : live_engines.back();
}
}  // namespace

// Makes an engine the acting one while it runs a frame or closes.
class Framing {
 public:
  explicit Framing(Engine* e) : outer_(framing) { Engine::current_ = framing = e; }
  ~Framing() {
    framing = outer_;
    Engine::current_ = acting();
  }
  Framing(const Framing&) = delete;
  Framing& operator=(const Framing&) = delete;

 private:
  Engine* outer_;
};

std::size_t next_run_state_slot() {
  static std::atomic<std::size_t> next{0};  // numbers types for every engine: process-wide
  return next++;
}

Engine::Engine(Options options) : random_(options.seed) {
  live_engines.push_back(this);
  current_ = acting();
  world_ = std::make_unique<World>(*this);
}

Engine::~Engine() {
  {
    Framing closing(this);
    world_.reset();  // on_disable / on_destroy still see every service
    routines_.clear();
    delayed_.clear();
    for (auto& acting : acting_) acting.clear();
    modules_.clear();
    states_.clear();
  }
  std::erase(live_engines, this);
  current_ = acting();
}

void Engine::fault_no_engine() { fault("no engine is running"); }

void Engine::phase(Phase p) {
  // By index: a module may add another while it acts.
  const std::vector<Module*>& acting = acting_[static_cast<std::size_t>(p)];
  for (std::size_t i = 0; i < acting.size(); ++i) acting[i]->on_phase(p);
}

void Engine::frame(double real_dt) {
  Framing running(this);
  Lifecycle& life = world_->lifecycle();
  clock_.begin_frame(real_dt);
  phase(Phase::Input);
  life.run_starts();
  while (clock_.next_fixed_step()) {
    life.run_on_physics_step();
    phase(Phase::FixedStep);
  }
  clock_.end_fixed_steps();
  phase(Phase::Pointer);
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
  states_.clear();  // what the run kept goes with its objects
}

}  // namespace vx
