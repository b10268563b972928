#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref_type.h"
#include "platform/scene/component.h"

namespace vx {

struct AnimatorParameter {
  VX_RECORD(AnimatorParameter);

  std::string name;
  bool value = false;
};

// Bool parameters by name driving small authored animations. The pulse: while the parameter
// named pulse_parameter is true, the object's scale goes 1 → pulse_scale → 1 (times its scale when
// the pulse began) every pulse_period seconds of game time; when it turns false the scale returns
// to what it was.
class Animator : public Component {
  VX_CLASS(Animator, Component)

 public:
  std::vector<AnimatorParameter> parameters;
  std::string pulse_parameter = "scale";
  float pulse_scale = 1.15f;
  float pulse_period = 0.8f;

  // Setting a parameter that was not authored adds it.
  void set_bool(const std::string& name, bool value);
  bool get_bool(const std::string& name) const;  // false when absent

  void on_frame() override;
  void on_disable() override;

  // The pulse factor pulse_time seconds into a pulse.
  float pulse_factor(float pulse_time) const;

 private:
  void apply_pulse();
  void end_pulse();

  bool pulsing_ = false;
  float pulse_time_ = 0;
  glm::vec3 rest_scale_{1.0f};
};

}  // namespace vx
