#pragma once

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

// The repair control of one condition row.
class ButtonClientScript : public vx::Component {
  VX_CLASS(ButtonClientScript, vx::Component)

 public:
  vx::Ref<vx::Button> ConditionButton;
  vx::Ref<vx::Button> ReplaceBtn;
  vx::Ref<vx::Label> Text;

  void OnClicK___Repair();
};
