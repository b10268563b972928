// Every screen of the real interface, laid out on a phone held sideways (16:9 and 20:9) and on
// a tablet (4:3), with the longest texts the game writes into it: no control overlaps another,
// no text leaves its rectangle or breaks inside a word, every touch target is 48 px or more at
// 1280 x 720 and every text reads at 4.5:1 against what is behind it (layout_audit.h).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content_scene.h"
#include "game/menu/main_menu_manager.h"
#include "game/part_holder/bench_guide.h"
#include "game/part_holder/damage_part.h"
#include "game/workshop/device/assambly_part.h"
#include "game/workshop/device/electronics.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "layout_audit.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/services/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace vx::test {
namespace {

const glm::vec2 kShapes[] = {{1280, 720}, {1600, 720}, {960, 720}};

class InterfaceLayout : public ContentScene {
 protected:
  void TearDown() override {
    Screen::set_size(1280, 720);
    ContentScene::TearDown();
  }

  // Audits what is shown now at every shape, with the banner's strip along the bottom.
  void audit(const std::string& screen) {
    for (glm::vec2 shape : kShapes) {
      Screen::set_size(static_cast<int>(shape.x), static_cast<int>(shape.y));
      engine.run_frames(1);
      std::vector<AuditBox> boxes = audit_boxes(engine.world());
      // Confetti and flying coins cross everything for a moment, by design.
      for (AuditBox& b : boxes)
        b.decoration = b.decoration || b.name.find("/Particles/") != std::string::npos ||
                       b.name.find("/Confetti/") != std::string::npos ||
                       b.name.find("/CoinFlights/") != std::string::npos;
      AuditBox banner;
      banner.name = "the banner";
      banner.rect = {{0, 0}, {shape.x, kBannerHeight * Canvas::scale_for(shape)}};
      banner.paints = true;
      banner.color = {0.15f, 0.15f, 0.17f, 1};
      boxes.push_back(banner);
      if (const char* dir = std::getenv("VX_LAYOUT_PICTURES"))
        Screen::capture(std::string(dir) + "/" + file_name(screen, shape) + ".png");
      for (const AuditFault& f : audit_layout(boxes, shape))
        problems.push_back(screen + " at " + std::to_string(static_cast<int>(shape.x)) + "x" +
                           std::to_string(static_cast<int>(shape.y)) + ": " +
                           std::string(name_of(f.kind)) + ": " + f.message);
    }
    Screen::set_size(1280, 720);
    engine.run_frames(1);
  }

  // For looking at the layouts: VX_LAYOUT_PICTURES=folder writes each screen audited there.
  static std::string file_name(std::string screen, glm::vec2 shape) {
    for (char& c : screen)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return screen + "_" + std::to_string(static_cast<int>(shape.x));
  }

  std::string report() const {
    std::string out;
    for (const FaultRecord& f : faults()) out += "fault in " + f.where + ": " + f.what + "\n";
    for (const std::string& p : problems) out += p + "\n";
    return out;
  }

  // Hidden objects too.
  SceneObject& named(std::string_view name) {
    for (UiRect* r : engine.world().find_components<UiRect>(true))
      if (r->object().name() == name) return r->object();
    ADD_FAILURE() << "no " << name;
    return engine.world().create_object("missing");
  }

  SceneObject& named_object(std::string_view name) {
    SceneObject* o = engine.world().find(name);
    if (!o) ADD_FAILURE() << "no " << name;
    return o ? *o : engine.world().create_object("missing");
  }

  // Stands the player 1.4 m from the collider, looking at its middle.
  void look_at(const Collider& target) {
    const Aabb box = target.bounds();
    const glm::vec3 at = (box.min + box.max) * 0.5f;
    glm::vec3 away = glm::vec3(-at.x, 0, -at.z);
    away = glm::length(away) > 0 ? glm::normalize(away) : glm::vec3(0, 0, -1);
    const glm::vec3 feet = at + away * 1.4f - glm::vec3(0, at.y, 0);
    Transform& body = level().playerCapsule->transform();
    body.set_position(feet);
    const glm::vec3 d = at - (feet + glm::vec3(0, 1.6f, 0));
    body.set_euler({glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z))),
                    glm::degrees(std::atan2(d.x, d.z)), 0});
    engine.run_frames(5);
  }

  LevelSceneController& level() { return *LevelSceneController::instance; }
  LevelUIController& ui() { return *LevelUIController::instance; }

  void load(int scene) {
    ASSERT_TRUE(scenes.load_now(scene)) << to_text(scenes.last_errors());
    engine.run_frames(150);  // past the opening overlays
  }

  // The longest of the texts given.
  static std::string longest(const std::vector<std::string>& texts) {
    return *std::max_element(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
  }

  // Accepts order `i` and enters the repair view at its parcel, as the interaction control does.
  Electronics& repair_view(int i) {
    level().OnClicK_DisplayTask(i);
    level().Level_Start();
    level().AcceptNotificationUI->set_active(false);
    level().ForceSetPositionAndRotation();
    level().hit.object = level().LevelObjects[static_cast<std::size_t>(i)];
    level().On_ClickInteract();
    engine.run_frames(240);
    return *level().currentPrefab;
  }

  // Every part out, as the device takes them one press at a time.
  void take_apart(Electronics& device) {
    // The piece a press hit, as the aim ray leaves it for the step.
    auto& pressed = *static_cast<Ref<AssamblyPart>*>(
        Electronics::class_desc().find_field("HitRay_AssamblyPart")->get(&device));
    while (device.index < static_cast<int>(device.parts.size())) {
      pressed =
          device.parts[static_cast<std::size_t>(device.index)].part->component<AssamblyPart>();
      device.IncreasingIndex();
      engine.run_frames(70);
    }
    engine.run_frames(150);  // the condition panel's blink
  }

  // The longest name of a part of any device.
  std::string longest_part_name() {
    std::vector<std::string> names;
    for (const auto& t : level().LevelPrefabs)
      for (const Parts& p : t->parts) names.push_back(p.part->name());
    return longest(names);
  }

  std::vector<std::string> problems;
};

TEST_F(InterfaceLayout, MainMenuSettingsAndLoading) {
  load(0);
  MainMenuManager& menu = *engine.world().find_components<MainMenuManager>().front();
  menu.CustomAdsPanel->set_active(true);
  menu.CoinsTxt->text = "999999";
  audit("menu");
  menu.On_SettingPannel();
  engine.run_frames(60);
  audit("settings");
  menu.On_SettingPannel();
  engine.run_frames(60);
  menu.Loading_Screen->set_active(true);
  menu.Loading_txt->text = "Loading progress: 100%";
  audit("loading");
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

TEST_F(InterfaceLayout, WalkingViews) {
  load(1);
  look_at(*level().GarbageCollection->transform().require_child(0).object().component<Collider>());
  ASSERT_TRUE(ui().IntractClean_btn->active_in_tree());
  audit("walking, first visit");
  Prefs::set_int("cleaned", 1);
  load(1);
  look_at(*level().Tablet->component<Collider>());
  ASSERT_TRUE(ui().InterectionButton->active_in_tree());
  audit("walking, at the tablet");
  look_at(*named_object("BatteryBench").component<Collider>());
  ASSERT_TRUE(named("BenchPrompt").active_in_tree());
  audit("walking, at the battery bench");
  level().InstructionBar->text = "Goto Repair Table ";
  level().showToast(longest({"Iteract with Highligthed item", "AD Not Available"}), 5);
  audit("walking, a toast");
  level().On_click_pauseBtn();
  engine.run_frames(60);
  audit("walking, paused");
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

TEST_F(InterfaceLayout, TabletOrdersAndNotices) {
  Prefs::set_int("cleaned", 1);
  load(1);
  level().On_ClickInteract();  // as if at the tablet: the list is filled below
  ui().TabletLoginUI->set_active(true);
  for (std::size_t i = 0; i < level().Client.size(); ++i) {
    SceneObject& row = *level().clientButtons[i];
    row.set_active(true);
    row.transform().require_child(1).object().require_component<Label>().text =
        level().Client[i].ClientName;
    row.transform().require_child(2).object().require_component<Label>().text =
        level().Client[i].ShortDiscription;
  }
  for (int i = 0; i < static_cast<int>(level().Client.size()); ++i) {
    level().OnClicK_DisplayTask(i);
    audit("tablet, order " + std::to_string(i));
  }
  level().Level_Start();
  audit("order accepted");
  level().AcceptNotificationUI->set_active(false);
  level().AlertNotification->set_active(true);
  audit("an order already in progress");
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

TEST_F(InterfaceLayout, RepairViewThroughAWholeJob) {
  Prefs::set_int("cleaned", 1);
  load(1);
  const std::string name = longest_part_name();
  for (int i = 0; i < static_cast<int>(level().Client.size()); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) load(1);
    const std::string order = "order " + std::to_string(i) + ", ";
    Electronics& device = repair_view(i);
    if (i == 0) audit(order + "the first repair's tip");
    EXPECT_TRUE(ui().Aim->object().active_in_tree()) << "no crosshair in the repair view";
    level().HintIF_FirstTime->set_active(false);
    level().CoinsTXTinInspection->text = "999999";
    ui().PrintNameandCondition(name, false);
    level().InteractButton->set_active(true);
    level().HintTXT->text = longest({"First Replace Broken Parts & Assamble",
                                     "Replace Broken Parts & Assemble", "INTERACT WITH " + name});
    audit(order + "the repair view");
    ui().ShowWarning(longest({"You Need To Select Screw Tool ", "You Need To Select Solder Tool ",
                              "You Need To Disassemble All Parts In order to Replace or Repair"}));
    audit(order + "a warning");
    take_apart(device);
    audit(order + "every part out");
    level().CoinsDecreasePnl();
    audit(order + "the coin prompt");
    while (LevelSceneController::DamgeCount > 0) level().CoinsDecreaseinRepare();
    audit(order + "every repair paid");
    for (Parts& p : device.parts) p.Condition = true;
    level().ToggleAssamble_DissAssamble();
    level().InteractButtonAssemble->set_active(true);
    ui().PrintNameandCondition(name, true);
    audit(order + "putting it back together");
    level().FinalGameDecession();
    engine.run_frames(60);
    audit(order + "the win");
  }
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

TEST_F(InterfaceLayout, EndOfAJobAndPause) {
  Prefs::set_int("cleaned", 1);
  load(1);
  Electronics& device = repair_view(0);
  level().HintIF_FirstTime->set_active(false);
  take_apart(device);
  level().ToggleAssamble_DissAssamble();
  level().FinalGameDecession();  // a part still broken
  engine.run_frames(60);
  audit("game over");
  load(1);
  Electronics& won = repair_view(1);
  level().HintIF_FirstTime->set_active(false);
  for (Parts& p : won.parts) p.Condition = true;
  level().FinalGameDecession();
  engine.run_frames(60);
  ui().GameWinUI->set_active(false);
  ui().GameCompleteTestDevice();
  engine.run_frames(200);
  EXPECT_FALSE(ui().Aim->object().active_in_tree()) << "the crosshair over the device test";
  audit("the device test");
  level().skip_timeline();
  engine.run_frames(60);
  audit("the completion's particles");
  engine.run_frames(180);
  audit("the completion pop-up");
  ui().CompletePopup_Pannel->set_active(false);
  level().On_click_pauseBtn();
  engine.run_frames(60);
  audit("pause");
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

TEST_F(InterfaceLayout, BatteryBench) {
  load(2);
  BenchGuide& guide = *engine.world().find_components<BenchGuide>().front();
  std::vector<std::string> lines = guide.removal_steps;
  lines.insert(lines.end(), guide.fitting_steps.begin(), guide.fitting_steps.end());
  lines.insert(lines.end(),
               {guide.carry_to_bin, guide.carry_home, guide.not_ready, guide.finished});
  guide.set_enabled(false);  // it writes the line of the step the bench is at
  guide.line->text = longest(lines);
  audit("the battery bench");
  guide.set_enabled(true);
  Damage_part::IsAssembling = true;  // the last cell fitted
  Damage_part::INDEX = -1;
  engine.run_frames(1);
  ASSERT_TRUE(guide.success->active_in_tree());
  audit("the battery bench, done");
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

}  // namespace
}  // namespace vx::test
