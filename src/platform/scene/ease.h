#pragma once

#include <string>
#include <utility>
#include <vector>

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

std::vector<std::pair<std::string, int>> enum_values(Ease);
inline const char* enum_type_name(Ease) { return "Ease"; }

}  // namespace vx
