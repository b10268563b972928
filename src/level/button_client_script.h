#pragma once

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text.h"

// The repair control of one condition row.
class ButtonClientScript : public vx::Component {
  VX_CLASS(ButtonClientScript, vx::Component)

 public:
  vx::Ref<vx::Button> ConditionButton;
  vx::Ref<vx::Button> ReplaceBtn;
  vx::Ref<vx::Text> Text;

  void OnClicK___Repair();
};
