#pragma once

#include "game/workshop/feedback/coin_flight.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

// The win screen's coin balance: shown as it was before the job, it counts up to the new
// balance as the reward's coins fly into it from the reward line. It reads what the judgement
// wrote (the balance and the order's reward) the frame after the screen opens.
class WinCoins : public vx::Component {
  VX_CLASS(WinCoins, vx::Component)

 public:
  vx::Ref<vx::Label> counter;
  vx::Ref<vx::UiRect> source;
  vx::Ref<vx::UiRect> target;
  vx::Ref<CoinFlight> flight;
  int coins = 6;

  void on_enable() override;
  void on_frame() override;

 private:
  bool pending_ = false;
};
