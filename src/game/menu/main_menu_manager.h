#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

// The controller of the main menu: at creation it brings up analytics, shows the
// cross-promotion panel, restores and applies the volume sliders, keeps the coin balance at a
// floor and starts the play button's endless fill; its operations are the menu's controls.
class MainMenuManager : public vx::Component {
  VX_CLASS(MainMenuManager, vx::Component)

 public:
  vx::Ref<vx::SceneObject> Setting_pannel;
  vx::Ref<vx::SceneObject> Setting_pannel_bg;
  vx::Ref<vx::SceneObject> CustomAdsPanel;
  bool isActive = false;
  vx::Ref<vx::SceneObject> Loading_Screen;
  vx::Ref<vx::Label> Loading_txt;
  std::shared_ptr<const vx::MixerAsset> BG_Mixer;
  std::shared_ptr<const vx::MixerAsset> UI_Mixer;
  float MinVAl = -80;
  float MaxVAL = 0;
  vx::Ref<vx::Slider> BG_Slider;
  vx::Ref<vx::Slider> UI_Slider;
  vx::Ref<vx::Label> CoinsTxt;
  // A line in the settings that says a link has nowhere to go yet, for a moment.
  vx::Ref<vx::SceneObject> LinkNotice;
  // A link that could not be opened (a tile's store page, a settings link) says so for a
  // moment: over the tiles, and in the settings.
  std::vector<vx::Ref<vx::SceneObject>> UnopenedNotices;

 private:
  float slider1 = 0;
  float slider2 = 0;
  vx::Ref<vx::Image> fill;
  vx::Ref<vx::Image> fill1;

 public:
  float bgValue = 0;
  float UiValue = 0;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  void play_btn_anim();
  void On_SettingPannel();
  void Set_BG_Mixer();
  void Set_UI_Mixer();
  void Rate_Us();
  void MoreGames();
  void Privacy_Policy();
  void TermsConditions();
  void likeGame();
  void On_Click_LoadGameplay();

 private:
  vx::Routine change_sortOrder();
  void say_no_address();
  void say_unopened();
  // Shows a notice for two seconds; a second showing keeps it up for its own time.
  void flash(const std::vector<vx::Ref<vx::SceneObject>>& notices, int& shown);
  vx::Routine hide_notices(std::vector<vx::Ref<vx::SceneObject>> notices, const int& shown, int at);
  int notices_ = 0;
  int unopened_ = 0;
  vx::Routine LoadScene();
  // Applies a slider to its mixer parameter and stores its value; returns the level before the
  // -80 dB floor (1 gives 0 dB, 0 gives -100).
  static float apply_volume(const vx::Slider& slider, const vx::MixerAsset& mixer,
                            const char* parameter, const char* key);
  static std::string design_id(const char* suffix);
};
