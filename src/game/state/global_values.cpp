#include "game/state/global_values.h"

#include "platform/services/prefs.h"

using vx::Prefs;

bool GlobalValues::levelReset = false;
int GlobalValues::levelResetTimes = 0;
bool GlobalValues::adsActive = false;
// Nothing reads the unit identifiers: the ad service takes its units from its own settings.
std::string GlobalValues::bannerID;
std::string GlobalValues::interstitialID;
std::string GlobalValues::rewardedInterstitialID;
std::string GlobalValues::videoID;
std::string GlobalValues::appOpenAd;

int GlobalValues::currentMoney() { return Prefs::get_int("Money", 0); }
void GlobalValues::currentMoney(int value) { Prefs::set_int("Money", value); }
int GlobalValues::currentLevel() { return Prefs::get_int("level", 1); }
void GlobalValues::currentLevel(int value) { Prefs::set_int("level", value); }
int GlobalValues::gameRated() { return Prefs::get_int("gameRated"); }
void GlobalValues::gameRated(int value) {
  Prefs::set_int("gameRated", value);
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
  static const vx::ClassInfo info = vx::make_static_holder(
      "GlobalValues",
      {static_field_desc("levelReset", &levelReset),
       static_field_desc("levelResetTimes", &levelResetTimes),
       static_field_desc("adsActive", &adsActive), static_field_desc("bannerID", &bannerID),
       static_field_desc("interstitialID", &interstitialID),
       static_field_desc("rewardedInterstitialID", &rewardedInterstitialID),
       static_field_desc("videoID", &videoID), static_field_desc("appOpenAd", &appOpenAd)});
  return info;
}
