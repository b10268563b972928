#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"

namespace vx {

// The usual easing curves; every tween uses one (OutQuad unless told otherwise).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curve itself, for t strictly inside 0..1.
float ease_inside(Ease e, float t);

// The eased fraction for t in 0..1 (t outside is clamped). Ends are exact: 0 at 0 and 1 at 1, so
// a tween lands on its target. Back and Elastic overshoot in between. Inline, as every running
// tween asks for it every frame, most of them linearly.
inline float ease(Ease e, float t) {
  // The curves' own ends are off by rounding (or by 2^-10 for Expo); a tween must land exactly.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return e == Ease::Linear ? t : ease_inside(e, t);
}

VX_ENUM_NAMES(Ease, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"},
              {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
              {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},
              {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
              {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
              {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
              {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
              {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
              {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
              {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
              {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
              {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"},
              {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"})

}  // namespace vx
