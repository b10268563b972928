/*
 * Plays the reward count once per opening: on_enable() arms pending_, and the next on_frame()
 * clears it, sets the counter to the balance less the reward and launches the coins, whose
 * landings raise the text.
 */
#include "game/workshop/feedback/win_coins.h"

#include <string>

#include "game/state/balance_text.h"
#include "game/state/stored_keys.h"
#include "game/workshop/level/level_scene_controller.h"
#include "platform/core/fault.h"
#include "platform/services/prefs.h"

using namespace vx;

VX_DEFINE_CLASS(WinCoins)
void WinCoins::describe(ClassBuilder<WinCoins>& b) {
  b.field(VX_MEMBER(counter))
      .field(VX_MEMBER(source))
      .field(VX_MEMBER(target))
      .field(VX_MEMBER(flight))
      .field(VX_MEMBER(coins))
      .within(1, 100);
}

void WinCoins::on_enable() { pending_ = true; }

void WinCoins::on_frame() {
  if (!pending_) return;
  pending_ = false;
  const LevelSceneController& level = *LevelSceneController::instance;
  const int reward = vx::at(level.Client, level.currentlevel).JobReward;
  const int balance = Prefs::get_int(game::keys::kCoins.name);
  counter->text = game::balance_text(balance - reward);
  Ref<Label> shown = counter;
  const int n = coins;
  // With balance 500, reward 100 and 6 coins, the third landing shows 450; multiplying before
  // dividing makes the last show exactly 500.
  flight->fly(*source, *target, n, [shown, balance, reward, n](int landed) {
    if (Label* l = shown.get())
      l->text = game::balance_text(balance - reward + reward * landed / n);
  });
}
