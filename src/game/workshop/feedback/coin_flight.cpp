/*
 * Moves copies of a coin between two interface rectangles. fly() queues one Flight per coin with
 * staggered delays, and on_frame() advances them, places the copies and, at the end of each, plays
 * the sound, destroys the copy and calls the landed callback. on_disable() destroys the copies and
 * drops the remaining flights without calling it.
 */
#include "game/workshop/feedback/coin_flight.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/ease.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

using namespace vx;

VX_DEFINE_CLASS(CoinFlight)
void CoinFlight::describe(ClassBuilder<CoinFlight>& b) {
  b.field(VX_MEMBER(source))
      .field(VX_MEMBER(target))
      .field(VX_MEMBER(coin))
      .field(VX_MEMBER(sound))
      .field(VX_MEMBER(coins))
      .within(0, 100)
      .field(VX_MEMBER(seconds))
      .field(VX_MEMBER(spacing))
      .op(VX_MEMBER(Play));
}

void CoinFlight::Play() { fly(*source, *target, coins); }

glm::vec2 CoinFlight::local_point(const UiRect& r) const {
  // This object's reference pixels, from its bottom-left corner.
  const UiFrame own = object().require_component<UiRect>().frame();
  // A centre at x 500, with this rectangle starting at 100 and a scale of 2, gives 200.
  return (r.screen_rect().center() - own.rect.min) / own.scale;
}

void CoinFlight::fly(const UiRect& from, const UiRect& to, int count,
                     std::function<void(int)> landed) {
  const glm::vec2 a = local_point(from), b = local_point(to);
  for (int i = 0; i < count; ++i) {
    SceneObject& c = object().world().copy(*coin, &transform());
    // Hidden until its delay has passed, when on_frame() shows it.
    c.set_active(false);
    if (auto* r = c.component<UiRect>()) {
      // Anchoring to the bottom-left corner makes position use the same origin as local_point().
      r->set_anchors({0, 0}, {0, 0});
      r->pivot = {0.5f, 0.5f};
    }
    flights_.push_back({&c, a, b, spacing * static_cast<float>(i), 0, i + 1, landed});
  }
}

void CoinFlight::on_frame() {
  const float dt = GameTime::unscaled_frame_time();
  for (std::size_t i = 0; i < flights_.size();) {
    Flight& f = flights_[i];
    f.time += dt;
    SceneObject* c = f.coin.get();
    const float t = std::clamp((f.time - f.delay) / seconds, 0.0f, 1.0f);
    if (c && f.time >= f.delay) {
      if (!c->active_flag()) c->set_active(true);
      // Out and over in an arc, quicker at the end, as a thrown coin lands.
      const float eased = ease(Ease::InQuad, t);
      const glm::vec2 side{-(f.to.y - f.from.y), f.to.x - f.from.x};
      // side is the path turned a quarter and just as long, and 4 * eased * (1 - eased) peaks at 1
      // halfway, so a 300 unit path bulges by 54.
      const glm::vec2 at = glm::mix(f.from, f.to, eased) + side * (0.18f * 4 * eased * (1 - eased));
      if (auto* r = c->component<UiRect>()) r->position = at;
    }
    if (t < 1) {
      ++i;
      continue;
    }
    if (AudioSource* s = sound.get()) s->play_once(s->clip, 1);
    if (c) object().world().destroy(*c);
    // Taken out before the erase, which invalidates f; the callback runs last because it may call
    // fly() and grow flights_. The index stays, as the next flight moves into this slot.
    const auto landed = std::move(f.landed);
    const int number = f.number;
    flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
    if (landed) landed(number);
  }
}

void CoinFlight::on_disable() {
  for (Flight& f : flights_)
    if (SceneObject* c = f.coin.get()) object().world().destroy(*c);
  flights_.clear();
}
