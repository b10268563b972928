/*
 * Gives the run-wide statics their starting values and backs three accessor pairs with the
 * preferences store. Each pair is one overloaded name: without an argument it reads the stored
 * key, with one it writes it. No copy of these values is kept here, so a read goes to Prefs each
 * time.
 */
#include "game/state/global_values.h"

#include "game/state/stored_keys.h"
#include "platform/services/prefs.h"

using vx::Prefs;
namespace keys = vx::game::keys;

vx::RunStatic<bool> GlobalValues::levelReset{false};
vx::RunStatic<int> GlobalValues::levelResetTimes{0};
vx::RunStatic<bool> GlobalValues::adsActive{false};
// Nothing reads the unit identifiers: the ad service takes its units from its own settings.
vx::RunStatic<std::string> GlobalValues::bannerID;
vx::RunStatic<std::string> GlobalValues::interstitialID;
vx::RunStatic<std::string> GlobalValues::rewardedInterstitialID;
vx::RunStatic<std::string> GlobalValues::videoID;
vx::RunStatic<std::string> GlobalValues::appOpenAd;

int GlobalValues::currentMoney() {
  return Prefs::get_int(keys::kMoney.name, keys::kMoney.when_absent);
}
void GlobalValues::currentMoney(int value) { Prefs::set_int(keys::kMoney.name, value); }
int GlobalValues::currentLevel() {
  // With no stored level this gives 1, from kLevel.when_absent, whereas absent money gives 0.
  return Prefs::get_int(keys::kLevel.name, keys::kLevel.when_absent);
}
void GlobalValues::currentLevel(int value) { Prefs::set_int(keys::kLevel.name, value); }
int GlobalValues::gameRated() { return Prefs::get_int(keys::kGameRated.name); }
void GlobalValues::gameRated(int value) {
  Prefs::set_int(keys::kGameRated.name, value);
  // The money and level setters end with set_int(); a rating is also followed by save() at once.
  Prefs::save();
}

const vx::ClassInfo& GlobalValues::class_desc() {
  using vx::static_field_desc;
  using Self = GlobalValues;
  // Built on the first call and then reused, so the returned reference stays valid. The three
  // stored values are not in the list.
  static const vx::ClassInfo info = vx::make_static_holder(
      "GlobalValues",
      {static_field_desc(VX_MEMBER(levelReset)), static_field_desc(VX_MEMBER(levelResetTimes)),
       static_field_desc(VX_MEMBER(adsActive)), static_field_desc(VX_MEMBER(bannerID)),
       static_field_desc(VX_MEMBER(interstitialID)),
       static_field_desc(VX_MEMBER(rewardedInterstitialID)), static_field_desc(VX_MEMBER(videoID)),
       static_field_desc(VX_MEMBER(appOpenAd))});
  return info;
}
