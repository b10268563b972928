/*
 * Draws numbers from the engine's seeded generator, letting queued forced values answer int draws
 * first; the static versions use the current engine's source.
 */
#include "platform/scene/random.h"

#include "platform/scene/engine.h"

namespace vx {

int RandomSource::between(int min, int max) {
  if (!forced_.empty()) {
    int v = forced_.front();
    forced_.pop_front();
    // A forced 5 fits [0, 6) but not [0, 5). A misfit is already off the queue; it is reported and
    // the draw falls back to the generator.
    bool ok = max > min ? (v >= min && v < max) : v == min;
    if (ok) return v;
    if (forced_error_)
      forced_error_("forced random value " + std::to_string(v) + " is outside the draw's range [" +
                    std::to_string(min) + ", " + std::to_string(max) + ")");
  }
  if (max <= min) return min;
  return static_cast<int>(uniform_int(engine_, min, static_cast<std::int64_t>(max) - 1));
}

float RandomSource::between(float min, float max) { return uniform_real(engine_, min, max); }

int Random::between(int min, int max) { return Engine::current().random().between(min, max); }
float Random::between(float min, float max) { return Engine::current().random().between(min, max); }

}  // namespace vx
