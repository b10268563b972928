// The level controller's end of a won job (the device test, its timeline, the completion view)
// and the navigation of the workshop: pause, resume, home and the two restarts.
#include <string>

#include "game/ads/ad_calls.h"
#include "game/workshop/inspection/object_transform.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/animation/timeline.h"
#include "platform/content/scene_loader.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/tween.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "platform/ui/image.h"

using namespace vx;

namespace {

// The order whose timeline needs a picture chosen before it plays.
constexpr int kPictureOrder = 3;

}  // namespace

// ---- the device test ----

void LevelSceneController::Play_timeline() {
  // One test per job: a second press finds it shown already.
  if (test_shown_) return;
  SceneObject& timeline = *vx::at(Level_timeline, active_level_item);
  exit_time = timeline.require_component<TimelinePlayer>().duration;
  timeline.set_active(true);
  test_shown_ = true;
  // The test has its own copy of the device on its stage; the one on the table would stand
  // beside it as a second one.
  if (currentPrefab) currentPrefab->object().set_active(false);
  if (active_level_item != kPictureOrder) start_delayed_play();
}

void LevelSceneController::CameraSpriteSelect(Ref<SceneObject> sprite) {
  // Another choice changes the picture shown; the play it started goes on alone.
  if (SceneObject* before = chosen_picture_.get(); before && before != sprite.get())
    before->set_active(false);
  sprite->set_active(true);
  chosen_picture_ = sprite;
  start_delayed_play();
}

void LevelSceneController::start_delayed_play() {
  if (test_played_) return;
  test_played_ = true;
  delayed_play_ = start_routine(delay_Play_timeline());
}

Routine LevelSceneController::delay_Play_timeline() {
  co_await real_seconds(2);
  LeveluiController->skip_timeline_btn->set_active(true);
  vx::at(Level_timeline, active_level_item)->require_component<TimelinePlayer>().play();
  co_await real_seconds(exit_time);
  end_test();
}

void LevelSceneController::skip_timeline() {
  // The skipped play must not end the test a second time.
  stop_routine(delayed_play_);
  end_test();
}

void LevelSceneController::end_test() {
  vx::at(Level_timeline, active_level_item)->set_active(false);
  if (currentPrefab) currentPrefab->object().set_active(true);
  LeveluiController->skip_timeline_btn->set_active(false);
  if (popup_asked_) return;
  popup_asked_ = true;
  LeveluiController->GameCompletePopupPannel();
}

void LevelSceneController::On_end_rotate() {
  Camera2nd->object().require_component<VirtualCamera>().field_of_view = 35;
  vx::at(LevelObjects_for_anim, active_level_item)->set_active(true);
  currentPrefab->object().require_component<ObjectTransform>().ResetRoation();
  tween::move(*Camera2nd, cameraPos_on_complete->position(), 0.5f);
  tween::rotate(*Camera2nd, cameraPos_on_complete->euler(), 0.5f, RotateMode::Shortest);
}

// ---- navigation ----

void LevelSceneController::On_click_pauseBtn() {
  tween::scale_y(LeveluiController->pause_pnl->transform(), 1, 0.5f);
  tween::fade(LeveluiController->pause_pnl->require_component<Image>(), 0.7f, 0.5f);
}

void LevelSceneController::On_click_resume() {
  GameTime::set_time_scale(1);
  tween::scale_y(LeveluiController->pause_pnl->transform(), 0, 0.5f);
  tween::fade(LeveluiController->pause_pnl->require_component<Image>(), 0, 0.5f);
}

void LevelSceneController::On_click_home_btn() {
  Analytics::current().progression_event(ProgressionStatus::Fail, analytics_id());
  AdCalls::show_interstitial();
  SceneLoader::current().load(0);
}

void LevelSceneController::On_click_restart() { SceneLoader::current().load(1); }

void LevelSceneController::RestartGAme() {
  Analytics::current().design_event(Application::product_name() + ":" + Application::version() +
                                    ":Level:Level Restart");
  SceneLoader& scenes = SceneLoader::current();
  const std::string name = scenes.active_scene_name();
  scenes.load(name);
}
