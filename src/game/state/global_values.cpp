#include "game/state/global_values.h"

#include "game/state/stored_keys.h"
#include "platform/services/prefs.h"

using vx::Prefs;
namespace keys = vx::game::keys;

bool GlobalValues::levelReset = false;
int GlobalValues::levelResetTimes = 0;
bool GlobalValues::adsActive = false;
// Nothing reads the unit identifiers: the ad service takes its units from its own settings.
std::string GlobalValues::bannerID;
std::string GlobalValues::interstitialID;
std::string GlobalValues::rewardedInterstitialID;
std::string GlobalValues::videoID;
std::string GlobalValues::appOpenAd;

int GlobalValues::currentMoney() {
  return Prefs::get_int(keys::kMoney.name, keys::kMoney.when_absent);
}
void GlobalValues::currentMoney(int value) { Prefs::set_int(keys::kMoney.name, value); }
int GlobalValues::currentLevel() {
  return Prefs::get_int(keys::kLevel.name, keys::kLevel.when_absent);
}
void GlobalValues::currentLevel(int value) { Prefs::set_int(keys::kLevel.name, value); }
int GlobalValues::gameRated() { return Prefs::get_int(keys::kGameRated.name); }
void GlobalValues::gameRated(int value) {
  Prefs::set_int(keys::kGameRated.name, value);
  Prefs::save();
}

void GlobalValues::reset_statics() {
  levelReset = false;
  levelResetTimes = 0;
  adsActive = false;
  bannerID.clear();
  interstitialID.clear();
  rewardedInterstitialID.clear();
  videoID.clear();
  appOpenAd.clear();
}

const vx::ClassInfo& GlobalValues::class_desc() {
  using vx::static_field_desc;
  using Self = GlobalValues;
  static const vx::ClassInfo info = vx::make_static_holder(
      "GlobalValues",
      {static_field_desc(VX_MEMBER(levelReset)), static_field_desc(VX_MEMBER(levelResetTimes)),
       static_field_desc(VX_MEMBER(adsActive)), static_field_desc(VX_MEMBER(bannerID)),
       static_field_desc(VX_MEMBER(interstitialID)),
       static_field_desc(VX_MEMBER(rewardedInterstitialID)), static_field_desc(VX_MEMBER(videoID)),
       static_field_desc(VX_MEMBER(appOpenAd))});
  return info;
}
