#pragma once

#include <string>

#include "platform/core/class_info.h"

// Values that outlive a scene load within one run, and three views of stored keys.
class GlobalValues {
 public:
  GlobalValues() {}

  static bool levelReset;
  static int levelResetTimes;
  static bool adsActive;
  static std::string bannerID;
  static std::string interstitialID;
  static std::string rewardedInterstitialID;
  static std::string videoID;
  static std::string appOpenAd;

  static int currentMoney();
  static void currentMoney(int value);
  static int currentLevel();
  static void currentLevel(int value);
  static int gameRated();
  static void gameRated(int value);

  // Program start values; a restarted game (a new process) begins with these again.
  static void reset_statics();
  static const vx::ClassInfo& class_desc();
};
