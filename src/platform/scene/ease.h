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

// The eased fraction for t in 0..1 (t outside is clamped). Ends are exact: 0 at 0 and 1 at 1, so
// a tween lands on its target. Back and Elastic overshoot in between.
float ease(Ease e, float t);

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
