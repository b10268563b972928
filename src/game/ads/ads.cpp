/*
 * Turns the template into one lasting copy; the global flag, while set, keeps later creations from
 * adding another.
 */
#include "game/ads/ads.h"

#include "game/state/global_values.h"
#include "platform/scene/world.h"

using namespace vx;

VX_DEFINE_CLASS(Ads)
void Ads::describe(ClassBuilder<Ads>& b) { b.field(VX_MEMBER(myAds)); }

void Ads::on_create() {
  if (GlobalValues::adsActive) return;
  World& world = object().world();
  SceneObject& ads = world.copy(*myAds);
  ads.set_name("Ads");
  GlobalValues::adsActive = true;
  world.keep_across_loads(ads);
}
