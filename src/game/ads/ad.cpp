/*
 * Ties the ad service's start and the app's state changes to the ads shown, through AdCalls.
 */
#include "game/ads/ad.h"

#include <string>

#include "game/ads/ad_calls.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

using namespace vx;

VX_DEFINE_CLASS(Ad)
void Ad::describe(ClassBuilder<Ad>& b) { b.op(VX_MEMBER(OnInitialized)); }

void Ad::on_create() {
  // The completion may run after this component is gone; the Ref then gives null and no banner is
  // asked for.
  Ref<Ad> self(this);
  AdCalls::initialize([self] {
    if (Ad* ad = self.get()) ad->OnInitialized();
  });
  object().world().keep_across_loads(object());
  AdCalls::app_state_notifier().subscribe(&Ad::OnAppStateChanged);
}

void Ad::OnInitialized() { AdCalls::show_banner(); }

void Ad::OnAppStateChanged(AppState state) {
  const AppState captured = state;
  log::info(std::string("App State is ") + to_string(captured));
  // Captures only the state, so the queued work depends on no component.
  AdCalls::main_thread_executor().post([captured] {
    if (captured == AppState::Foreground) AdCalls::show_app_open();
  });
}
