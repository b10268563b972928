#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/run_static.h"
#include "platform/scene/scene_object.h"

// The menu's three cross-promotion tiles. The apps come in a stored rotation order: the three at
// its front are on the tiles, and a tapped app opens its store page and goes to the back.
class CustomAds : public vx::Component {
  VX_CLASS(CustomAds, vx::Component)

 public:
  std::vector<std::string> appUrls;
  // The app index shown under each tile name that has been shown (names are the indices).
  std::map<int, int> DisplayAdsIndex;
  std::vector<int> AdsSequence;
  int adOffset = 8;
  static vx::RunStatic<int> currentAdIndex;
  static vx::RunStatic<bool> ads_intialised;
  vx::Ref<vx::SceneObject> Ad_Holder1;
  vx::Ref<vx::SceneObject> Ad_Holder2;
  vx::Ref<vx::SceneObject> Ad_Holder3;

  void on_create() override;
  void on_start() override;

  void switchAds(vx::Ref<vx::SceneObject> Holder);
  int RandomAdsIndex();

 private:
  void AssignListnersToHolders();
  void ResetSequenceOfAds();
  void updateAdsSequence();
  bool sequence_fits() const;
  // -1 when the app is not in the order.
  long long position_in_sequence(int app) const;
  void swapAdsValues(int old_Ad_Id);
  void setSequenceOfAds();
  void openAppUrl(int id);

  bool StartedAdsLoaded = false;
};
