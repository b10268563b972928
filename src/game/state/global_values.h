/*
 * Declares a class whose data is all static, so callers share one set of values and need no
 * instance. The RunStatic members are reached directly, while money, level and rating go through
 * overloads where the argument decides between reading and writing.
 */
#pragma once

#include <string>

#include "platform/core/class_info.h"
#include "platform/scene/run_static.h"

// Values that outlive a scene load within one run, and three views of stored keys.
class GlobalValues {
 public:
  GlobalValues() {}

  static vx::RunStatic<bool> levelReset;
  static vx::RunStatic<int> levelResetTimes;
  static vx::RunStatic<bool> adsActive;
  static vx::RunStatic<std::string> bannerID;
  static vx::RunStatic<std::string> interstitialID;
  static vx::RunStatic<std::string> rewardedInterstitialID;
  static vx::RunStatic<std::string> videoID;
  static vx::RunStatic<std::string> appOpenAd;

  static int currentMoney();
  static void currentMoney(int value);
  static int currentLevel();
  static void currentLevel(int value);
  static int gameRated();
  static void gameRated(int value);

  static const vx::ClassInfo& class_desc();
};
