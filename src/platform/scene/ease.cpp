/*
 * Computes the easing curves in closed form from a fraction t. One switch picks the formula; the
 * polynomial curves share the power helpers and the bounce curves share one piecewise function.
 * Nothing here clamps t or corrects the ends, as ease() in the header does both before it calls
 * in. No state is kept, so a result depends on the arguments alone.
 */
#include "platform/scene/ease.h"

#include <cmath>
#include <numbers>

namespace vx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float in_power(float t, int n) { return power(t, n); }
float out_power(float t, int n) { return 1 - power(1 - t, n); }
float in_out_power(float t, int n) {
  return t < 0.5f ? power(2, n - 1) * power(t, n) : 1 - power(2 - 2 * t, n) / 2;
}

// Four arcs of one parabola, each shifted to its own lowest point and raised. As n equals d * d,
// the first arc reaches 1 at t = 1/d; the second dips to 0.75 at 1.5/d and is back at 1 at 2/d.
float out_bounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float eased(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
      return in_power(t, 2);
    case Ease::OutQuad:
      return out_power(t, 2);
    case Ease::InOutQuad:
      return in_out_power(t, 2);
    case Ease::InCubic:
      return in_power(t, 3);
    case Ease::OutCubic:
      return out_power(t, 3);
    case Ease::InOutCubic:
      return in_out_power(t, 3);
    case Ease::InQuart:
      return in_power(t, 4);
    case Ease::OutQuart:
      return out_power(t, 4);
    case Ease::InOutQuart:
      return in_out_power(t, 4);
    case Ease::InQuint:
      return in_power(t, 5);
    case Ease::OutQuint:
      return out_power(t, 5);
    case Ease::InOutQuint:
      return in_out_power(t, 5);
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - power(2 - 2 * t, 2)) + 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float u = 2 * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      // v runs from -1 to 0 over the second half; at -1 the formula gives (-1 + 2) / 2 = 0.5,
      // where the first half ends.
      const float v = u - 2;
      return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic: {
      // At t = 0.5 the angle is -1.125 * kElasticInOut, or -pi/2, so s is -1 and both branches
      // give 0.5.
      const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
      return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
    }
    case Ease::InBounce:
      return 1 - out_bounce(1 - t);
    case Ease::OutBounce:
      return out_bounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that matches no enumerator, which is then treated as linear.
  return t;
}

}  // namespace

float ease_inside(Ease e, float t) { return eased(e, t); }

}  // namespace vx
