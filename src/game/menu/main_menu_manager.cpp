/*
 * Restores the stored volume sliders and coin balance when the menu is created, then answers its
 * controls: the settings panel, the mixers, outgoing links and the start of play. Timed work runs
 * in tweens and routines, which hold a reference to the menu or a transform and test it when they
 * complete. Slider moves and the initial restore share one path that sets the mixer and stores the
 * value. Both kinds of link notice likewise share one show-and-hide pair, each with its own
 * counter.
 */
#include "game/menu/main_menu_manager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "game/state/balance_text.h"
#include "game/state/stored_keys.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "platform/services/prefs.h"

using namespace vx;
namespace keys = vx::game::keys;
using vx::game::kCoinFloor;
using vx::game::kCoinGift;

VX_DEFINE_CLASS(MainMenuManager)
void MainMenuManager::describe(ClassBuilder<MainMenuManager>& b) {
  // Both notice fields are optional, and flash tests each reference before using it. The
  // operations registered at the end are what the menu's controls can bind to.
  b.field(VX_MEMBER(LinkNotice), vx::kSerialized | vx::kOptional)
      .field(VX_MEMBER(UnopenedNotices), vx::kSerialized | vx::kOptional)
      .field(VX_MEMBER(Setting_pannel))
      .field(VX_MEMBER(Setting_pannel_bg))
      .field(VX_MEMBER(CustomAdsPanel))
      .field(VX_MEMBER(isActive))
      .field(VX_MEMBER(Loading_Screen))
      .field(VX_MEMBER(Loading_txt))
      .field(VX_MEMBER(BG_Mixer))
      .field(VX_MEMBER(UI_Mixer))
      .field(VX_MEMBER(MinVAl))
      .field(VX_MEMBER(MaxVAL))
      .field(VX_MEMBER(BG_Slider))
      .field(VX_MEMBER(UI_Slider))
      .field(VX_MEMBER(CoinsTxt))
      .field(VX_MEMBER(slider1), kRuntime)
      .field(VX_MEMBER(slider2), kRuntime)
      .field(VX_MEMBER(fill))
      .field(VX_MEMBER(fill1))
      .field(VX_MEMBER(bgValue), kRuntime)
      .field(VX_MEMBER(UiValue), kRuntime)
      .op(VX_MEMBER(play_btn_anim))
      .op(VX_MEMBER(On_SettingPannel))
      .op(VX_MEMBER(Set_BG_Mixer))
      .op(VX_MEMBER(Set_UI_Mixer))
      .op(VX_MEMBER(Rate_Us))
      .op(VX_MEMBER(MoreGames))
      .op(VX_MEMBER(Privacy_Policy))
      .op(VX_MEMBER(TermsConditions))
      .op(VX_MEMBER(likeGame))
      .op(VX_MEMBER(On_Click_LoadGameplay));
}

namespace {

// Reached at a slider value of 0.2 (0.2 * 100 - 100 = -80); lower values all sound the same.
constexpr float kVolumeFloor = -80;
constexpr const char* kFacebookApp = "com.facebook.katana";

}  // namespace

// The handler is held by Application rather than by this menu, so it tests its reference at each
// call, and on_disable replaces it with an empty one.
void MainMenuManager::on_enable() {
  Ref<MainMenuManager> self(this);
  Application::set_unopened_handler([self](std::string_view) {
    if (MainMenuManager* menu = self.get()) menu->say_unopened();
  });
}

void MainMenuManager::on_disable() { Application::set_unopened_handler({}); }

void MainMenuManager::on_create() {
  Analytics::current().initialize();
  CustomAdsPanel->set_active(true);
  // Quietly: the mixers are set just below, and a slider's own bindings (the interface slider
  // clicks) are for the player's moves.
  if (Prefs::has(keys::kMusicSlider.name)) {
    // With nothing stored, the slider keeps the value it was authored with and slider1 stays 0.
    slider1 = Prefs::get_float(keys::kMusicSlider.name);
    BG_Slider->set_value_quietly(slider1);
  }
  if (Prefs::has(keys::kInterfaceSlider.name)) {
    slider2 = Prefs::get_float(keys::kInterfaceSlider.name);
    UI_Slider->set_value_quietly(slider2);
  }
  // Must follow the restore: these read the sliders and write their values back to the
  // preferences, so running them earlier would overwrite the player's stored choice with the
  // authored one.
  Set_BG_Mixer();
  Set_UI_Mixer();
  // A missing balance, or one at or below the floor, is replaced by the gift rather than added to.
  // This comes before the label is filled, so the label shows the new amount.
  if (!Prefs::has(keys::kCoins.name) || Prefs::get_int(keys::kCoins.name) <= kCoinFloor)
    Prefs::set_int(keys::kCoins.name, kCoinGift);
  CoinsTxt->text = game::balance_text(Prefs::get_int(keys::kCoins.name));
  tween::fill(*fill1, 1, 5).set_ease(Ease::Linear).set_loops(-1, LoopMode::Restart).set_delay(1);
  play_btn_anim();
}

// ---- the play button's fill ----

void MainMenuManager::play_btn_anim() {
  Ref<MainMenuManager> self(this);
  // One round of an endless cycle: five seconds of filling, then change_sortOrder empties the
  // image and calls this again.
  tween::fill(*fill, 1, 5).set_ease(Ease::Linear).on_complete([self] {
    if (MainMenuManager* menu = self.get()) menu->start_routine(menu->change_sortOrder());
  });
}

// Holds the image at sibling index 2 for the first second of the new round, then puts it back at
// 1. The next round takes five seconds to complete, so this routine has ended before its successor
// starts.
Routine MainMenuManager::change_sortOrder() {
  fill->set_fill_amount(0);
  fill->transform().set_sibling_index(2);
  play_btn_anim();
  co_await seconds(1);
  fill->transform().set_sibling_index(1);
}

// ---- settings ----

void MainMenuManager::On_SettingPannel() {
  Image& bg_image = Setting_pannel_bg->require_component<Image>();
  Transform& bg = Setting_pannel_bg->transform();
  Ref<Transform> bg_ref(&bg);
  // A press during the other state's tweens takes over: left running, their completions would
  // open a panel that was just closed (or close an opened one) a moment later.
  tween::kill_all(*Setting_pannel);
  tween::kill_all(*Setting_pannel_bg);
  // Closing shrinks the panel while the background fades, and the background is flattened only
  // once its fade is done. Opening runs the other way: the background is stretched and faded in
  // first, and the panel grows from that fade's completion.
  if (isActive) {
    isActive = false;
    tween::scale_y(Setting_pannel->transform(), 0, 0.5f).set_ease(Ease::OutBounce);
    tween::fade(bg_image, 0, 0.3f).on_complete([bg_ref] {
      if (Transform* t = bg_ref.get()) tween::scale_y(*t, 0, 0.1f);
    });
  } else {
    isActive = true;
    Ref<Transform> panel(&Setting_pannel->transform());
    tween::scale_y(bg, 1, 0.02f);
    tween::fade(bg_image, 1, 0.3f).set_ease(Ease::Linear).on_complete([panel] {
      if (Transform* t = panel.get()) tween::scale_y(*t, 1, 1).set_ease(Ease::OutBounce);
    });
  }
}

// ---- volumes ----

float MainMenuManager::apply_volume(const Slider& slider, const MixerAsset& mixer,
                                    const char* parameter, const char* key) {
  // A linear map from slider to level: 0.5 gives -50, and 0.1 gives -90, which the mixer receives
  // as -80 while the caller gets -90 back.
  const float level = slider.value * 100 - 100;
  mixer.set_parameter(parameter, std::max(level, kVolumeFloor));
  Prefs::set_float(key, slider.value);
  return level;
}

void MainMenuManager::Set_BG_Mixer() {
  bgValue = apply_volume(*BG_Slider, *BG_Mixer, "BG_VOL", keys::kMusicSlider.name);
}

void MainMenuManager::Set_UI_Mixer() {
  UiValue = apply_volume(*UI_Slider, *UI_Mixer, "UI_VOL", keys::kInterfaceSlider.name);
  log::info("UI_Slider.value");
}

// ---- links ----

std::string MainMenuManager::design_id(const char* suffix) {
  // The suffix brings its own leading colon, so the id reads product:version:Like: Game Like.
  return Application::product_name() + ":" + Application::version() + suffix;
}

void MainMenuManager::Rate_Us() {
  Analytics::current().design_event(design_id(":RateUS: Game RateUS"));
  Application::open_address(Settings::current().store_url);
}

void MainMenuManager::MoreGames() {
  Application::open_address("");
  log::info("Rate");
  say_no_address();
}

void MainMenuManager::Privacy_Policy() {
  Application::open_address("");
  say_no_address();
}

void MainMenuManager::TermsConditions() {
  Application::open_address("");
  say_no_address();
}

void MainMenuManager::say_no_address() {
  // These links have no address yet: a press that opened nothing says so rather than nothing.
  flash({LinkNotice}, notices_);
}

void MainMenuManager::say_unopened() { flash(UnopenedNotices, unopened_); }

void MainMenuManager::flash(const std::vector<Ref<SceneObject>>& notices, int& shown) {
  for (const Ref<SceneObject>& notice : notices)
    if (SceneObject* o = notice.get()) o->set_active(true);
  // The counter is raised at each showing and its new value handed to the routine as that
  // showing's number.
  start_routine(hide_notices(notices, shown, ++shown));
}

// The list is taken by value because the routine outlives the call, and say_no_address passes a
// temporary. The counter is taken by reference so that later showings are seen after the wait.
Routine MainMenuManager::hide_notices(std::vector<Ref<SceneObject>> notices, const int& shown,
                                      int at) {
  co_await seconds(2);
  // Only the latest showing hides the notices. With presses at 0 and 1 seconds, the first routine
  // wakes at 2, finds the counter at 2 against its own 1 and leaves them up; the second hides them
  // at 3.
  if (shown != at) co_return;
  for (const Ref<SceneObject>& notice : notices)
    if (SceneObject* o = notice.get()) o->set_active(false);
}

void MainMenuManager::likeGame() {
  Analytics::current().design_event(design_id(":Like: Game Like"));
  const Settings& settings = Settings::current();
  // Asks Android for the installed packages and opens the Facebook address if that app is among
  // them, otherwise the web address. A Fault raised along the way also falls back to the web
  // address.
  try {
    AndroidObject packages = AndroidBridge::current_activity()
                                 .call_object("getPackageManager")
                                 .call_object("getInstalledPackages", {0});
    const int size = packages.call_int("size");
    for (int i = 0; i < size; ++i) {
      if (packages.call_object("get", {i}).get_string_field("packageName") == kFacebookApp) {
        log::info("katana");
        Application::open_address(settings.maker_facebook_url);
        // Leaves at the first match, so the web address after the loop is not opened as well.
        return;
      }
    }
    Application::open_address(settings.maker_web_url);
  } catch (const Fault&) {
    Application::open_address(settings.maker_web_url);
  }
}

// ---- play ----

void MainMenuManager::On_Click_LoadGameplay() { start_routine(LoadScene()); }

Routine MainMenuManager::LoadScene() {
  co_await next_frame();
  Loading_Screen->set_active(true);
  AsyncLoad load = SceneLoader::current().load_async("Level");
  // Activation is held back until progress reaches 0.9, and the loop goes on until the load
  // reports done, updating the text once a frame. A progress of 0.456 reads as 46%.
  load.allow_activation(false);
  std::ostringstream progress;
  progress << load.progress();
  log::info("Pro :" + progress.str());
  while (!load.is_done()) {
    // A whole percentage: the loader's float times 100 would show artefacts such as 30.000002.
    Loading_txt->text =
        "Loading progress: " + std::to_string(std::lround(load.progress() * 100)) + "%";
    if (load.progress() >= 0.9f) load.allow_activation(true);
    co_await next_frame();
  }
}
