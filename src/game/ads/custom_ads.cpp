/*
 * Fills three tiles with promoted apps and, when one is tapped, opens that app's store page and
 * puts another app on the tile. An app is known by its position in appUrls, and AdsSequence holds
 * those positions in showing order, with a copy in Prefs that outlives the run. currentAdIndex is
 * the place in that order from which the next tile is filled. A tile's own object name records
 * which app it shows, so a tap reads the name back.
 */
#include "game/ads/custom_ads.h"

#include <algorithm>
#include <charconv>

#include "game/state/stored_keys.h"
#include "platform/content/settings.h"
#include "platform/content/sprite_resources.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/services/application.h"
#include "platform/services/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using namespace vx;

vx::RunStatic<int> CustomAds::currentAdIndex{0};
vx::RunStatic<bool> CustomAds::ads_intialised{false};

VX_DEFINE_CLASS(CustomAds)
void CustomAds::describe(ClassBuilder<CustomAds>& b) {
  b.field(VX_MEMBER(appUrls), kRuntime)
      .field(VX_MEMBER(AdsSequence), kRuntime)
      .field(VX_MEMBER(adOffset))
      .field(VX_MEMBER(Ad_Holder1))
      .field(VX_MEMBER(Ad_Holder2))
      .field(VX_MEMBER(Ad_Holder3))
      .static_field(VX_MEMBER(currentAdIndex))
      .static_field(VX_MEMBER(ads_intialised))
      .op(VX_MEMBER(switchAds));
}

namespace {

std::string order_key(std::size_t position) { return game::keys::tile_at(position); }

// The whole name must be a decimal int: "12" gives 12, while "12a", an empty name or an
// overflowing number faults.
int parse_index(const std::string& name) {
  int value = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (ec != std::errc() || end != name.data() + name.size())
    fault("tile name \"" + name + "\" is not an app index");
  return value;
}

}  // namespace

void CustomAds::on_create() {
  for (const PromotedApp& app : Settings::current().promoted_apps)
    appUrls.push_back(app.package_id);
  log::info(std::to_string(appUrls.size()) + " Apps");
}

// Needs appUrls filled by on_create, since its size bounds the stored order.
void CustomAds::on_start() {
  if (Prefs::get_int(game::keys::kPromotionReset.name, 0) == 0) {
    Prefs::set_int(game::keys::kPromotionReset.name, 1);
    ResetSequenceOfAds();
  }
  currentAdIndex = 0;
  updateAdsSequence();
  // A list that shrank since the order was stored, or a damaged key, would put an app that is
  // not in the list on a tile: the order starts again.
  if (!sequence_fits()) {
    log::warning("the stored order of the promoted apps does not fit the " +
                 std::to_string(appUrls.size()) + " apps; back to the first order");
    ResetSequenceOfAds();
    updateAdsSequence();
  }
  AssignListnersToHolders();
  switchAds(Ad_Holder1);
  switchAds(Ad_Holder2);
  switchAds(Ad_Holder3);
  // Set only after the first fills: from here on switchAds parses the tile's name as an app index
  // and treats the call as a tap.
  StartedAdsLoaded = true;
}

void CustomAds::AssignListnersToHolders() {
  Ref<CustomAds> self(this);
  for (const Ref<SceneObject>& holder : {Ad_Holder1, Ad_Holder2, Ad_Holder3})
    holder->require_component<Button>().add_listener([self, holder] {
      if (CustomAds* ads = self.get()) ads->switchAds(holder);
    });
}

void CustomAds::ResetSequenceOfAds() {
  for (std::size_t i = 0; i < appUrls.size(); ++i)
    Prefs::set_int(order_key(i), static_cast<int>(i));
}

// A position with no stored value reads as itself, so when a list of 3 in its stored order grows
// to 4, app 3 joins at the end.
void CustomAds::updateAdsSequence() {
  AdsSequence.clear();
  for (std::size_t i = 0; i < appUrls.size(); ++i)
    AdsSequence.push_back(Prefs::get_int(order_key(i), static_cast<int>(i)));
}

// True only for a permutation of the app indices: with 3 apps, 0, 3, 1 fails on the range and 0,
// 1, 1 on the repeat.
bool CustomAds::sequence_fits() const {
  std::vector<bool> seen(appUrls.size(), false);
  for (int index : AdsSequence) {
    if (index < 0 || static_cast<std::size_t>(index) >= seen.size() ||
        seen[static_cast<std::size_t>(index)])
      return false;
    seen[static_cast<std::size_t>(index)] = true;
  }
  return AdsSequence.size() == appUrls.size();
}

int CustomAds::RandomAdsIndex() {
  const int index = vx::at(AdsSequence, currentAdIndex);
  currentAdIndex += 1;
  if (currentAdIndex >= static_cast<int>(appUrls.size())) currentAdIndex = 0;
  return index;
}

// With order 0 1 2 3 4, the first fills show 0, 1, 2 and leave currentAdIndex at 3. Tapping app 1
// lowers it to 2, makes the order 0 2 3 4 1 and puts app 3 on the tile.
void CustomAds::switchAds(Ref<SceneObject> Holder) {
  SceneObject& tile = *Holder;
  if (StartedAdsLoaded) {
    const int shown = parse_index(tile.name());
    if (auto it = DisplayAdsIndex.find(shown); it != DisplayAdsIndex.end()) {
      openAppUrl(shown);
      // Must precede the move: taking out an earlier entry shifts the rest left, and without the
      // step back one app would be skipped.
      if (position_in_sequence(it->second) < currentAdIndex) currentAdIndex -= 1;
      swapAdsValues(it->second);
    }
  }
  const int next = RandomAdsIndex();
  tile.set_name(std::to_string(next));
  const int named = parse_index(tile.name());
  DisplayAdsIndex[named] = named;
  tile.require_component<Image>().sprite =
      SpriteResources::load_sprite("Promos/" + std::to_string(next) + "Ad");
}

void CustomAds::swapAdsValues(int old_Ad_Id) {
  const long long position = position_in_sequence(old_Ad_Id);
  const int moved = vx::at(AdsSequence, position);
  AdsSequence.erase(AdsSequence.begin() + position);
  AdsSequence.push_back(moved);
  setSequenceOfAds();
}

long long CustomAds::position_in_sequence(int app) const {
  const auto found = std::find(AdsSequence.begin(), AdsSequence.end(), app);
  return found == AdsSequence.end() ? -1 : static_cast<long long>(found - AdsSequence.begin());
}

// Rewrites every position, because a move to the end shifts all entries behind the old place.
void CustomAds::setSequenceOfAds() {
  for (std::size_t i = 0; i < appUrls.size(); ++i)
    Prefs::set_int(order_key(i), vx::at(AdsSequence, static_cast<long long>(i)));
}

void CustomAds::openAppUrl(int id) {
  Application::open_address("market://details?id=" + vx::at(appUrls, id));
}
