// Registers every game class with the engine's class registry, grouped by subsystem.
#include "game/game_registry.h"

#include "game/ads/ad.h"
#include "game/ads/ad_calls.h"
#include "game/ads/ads.h"
#include "game/ads/custom_ads.h"
#include "game/menu/main_menu_manager.h"
#include "game/misc/animation.h"
#include "game/misc/camera_follow.h"
#include "game/misc/close_button.h"
#include "game/misc/confetti_burst.h"
#include "game/misc/fan_rotate.h"
#include "game/misc/folding_panel.h"
#include "game/misc/game_manager.h"
#include "game/misc/look_prompt.h"
#include "game/misc/parts_controller.h"
#include "game/misc/reach_prompt.h"
#include "game/misc/read_fade.h"
#include "game/misc/text_plate.h"
#include "game/part_holder/bench_guide.h"
#include "game/part_holder/bench_trip.h"
#include "game/part_holder/damage_part.h"
#include "game/part_holder/fitted_look.h"
#include "game/part_holder/replace_damage_part.h"
#include "game/part_holder/screw_script.h"
#include "game/part_holder/tool_rotator.h"
#include "game/part_holder/tray_carry.h"
#include "game/sharing/share.h"
#include "game/sharing/sharing.h"
#include "game/state/global_values.h"
#include "game/workshop/device/assambly_part.h"
#include "game/workshop/device/electronics.h"
#include "game/workshop/feedback/aim_highlight.h"
#include "game/workshop/feedback/coin_flight.h"
#include "game/workshop/feedback/garbage_count.h"
#include "game/workshop/feedback/next_piece_outline.h"
#include "game/workshop/feedback/win_coins.h"
#include "game/workshop/inspection/device_framing.h"
#include "game/workshop/inspection/object_transform.h"
#include "game/workshop/inspection/pan_bounds.h"
#include "game/workshop/inspection/sand_box_camera_volume_controller.h"
#include "game/workshop/level/button_client_script.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "game/workshop/level_ui/repair_tiles.h"
#include "game/workshop/walking/first_person_controller.h"
#include "platform/core/class_info.h"

namespace vx::game {

namespace {

void add_all(std::initializer_list<const ClassInfo*> classes) {
  for (const ClassInfo* c : classes) ClassRegistry::add(*c);
}

}  // namespace

void register_components() {
  // Game state and persistence.
  add_all({&GlobalValues::class_desc()});
  // The workshop: level flow, its interface, the device, the walking player and the inspection
  // view's camera and device turn.
  add_all({&LevelSceneController::class_desc(), &LevelUIController::class_desc(),
           &ButtonClientScript::class_desc(), &RepairTiles::class_desc(),
           &Electronics::class_desc(), &AssamblyPart::class_desc(),
           &FirstPersonController::class_desc(), &SandBoxCameraVolumeController::class_desc(),
           &ObjectTransform::class_desc(), &PanBounds::class_desc(), &DeviceFraming::class_desc()});
  // The workshop's feedback: the garbage count, coins on the move, the outline of what is aimed at.
  add_all({&GarbageCount::class_desc(), &CoinFlight::class_desc(), &WinCoins::class_desc(),
           &AimHighlight::class_desc(), &NextPieceOutline::class_desc()});
  // The main menu.
  add_all({&MainMenuManager::class_desc()});
  // Advertising and cross-promotion.
  add_all({&Ads::class_desc(), &Ad::class_desc(), &CustomAds::class_desc()});
  // Screenshot sharing.
  add_all({&Sharing::class_desc(), &Share::class_desc()});
  // The part holder and its tray, with the battery bench built around one.
  add_all({&Damage_part::class_desc(), &Replace_Damage_Part::class_desc(),
           &screw_Script::class_desc(), &ToolRotator::class_desc(), &BenchTrip::class_desc(),
           &BenchGuide::class_desc(), &FittedLook::class_desc(), &TrayCarry::class_desc()});
  // Small scene behaviours.
  add_all({&CloseButton::class_desc(), &fan_rotate::class_desc(), &parts_Controller::class_desc(),
           &Animation::class_desc(), &GameManager::class_desc(), &cameraFollow::class_desc(),
           &LookPrompt::class_desc(), &ConfettiBurst::class_desc(), &TextPlate::class_desc(),
           &ReadFade::class_desc(), &FoldingPanel::class_desc(), &ReachPrompt::class_desc()});
}

}  // namespace vx::game
