/*
 * Checks the bound preferences store at the end of each frame and flushes its waiting changes, at
 * most once per interval of real time.
 */
#include "platform/services/prefs_retry.h"

#include <memory>

#include "platform/scene/engine.h"
#include "platform/services/prefs.h"

namespace vx {
namespace {

class PrefsRetry final : public Module {
 public:
  PrefsRetry(Engine& engine, double interval) : engine_(engine), interval_(interval) {}

  void on_phase(Phase phase) override {
    if (phase != Phase::EndOfFrame) return;
    PrefsStore* store = Prefs::bound();
    const double now = engine_.clock().real_time();
    if (!store || store->pending_changes() == 0 || now - last_ < interval_) return;
    // Set before the try, so a failed one also waits: with interval 3, a try at 10 s holds off the
    // next until 13 s.
    last_ = now;
    store->retry();
  }

 private:
  Engine& engine_;
  double interval_;
  double last_ = 0;
};

}  // namespace

void install_prefs_retry(Engine& engine, double interval) {
  engine.add_module(std::make_unique<PrefsRetry>(engine, interval));
}

}  // namespace vx
