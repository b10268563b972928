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
#include "game/misc/folding_panel.h"
#include "game/part_holder/bench_guide.h"
#include "game/part_holder/damage_part.h"
#include "game/workshop/device/assambly_part.h"
#include "game/workshop/device/electronics.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "layout_audit.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace vx::test {
namespace {

// All three are 720 high, so only the width tells them apart: 1600 / 720 is 20:9 and 960 / 720 is
// 4:3.
const glm::vec2 kShapes[] = {{1280, 720}, {1600, 720}, {960, 720}};

class InterfaceLayout : public ContentScene {
 protected:
  // The screen size is static and outlives the fixture, so the next test would otherwise start at
  // the last shape audited.
  void TearDown() override {
    Screen::set_size(1280, 720);
    ContentScene::TearDown();
  }

  // Audits what is shown now at every shape, with the banner's strip along the bottom.
  void audit(const std::string& screen) {
    for (glm::vec2 shape : kShapes) {
      Screen::set_size(static_cast<int>(shape.x), static_cast<int>(shape.y));
      // The layout follows the new size only once a frame has run; boxes taken before it would
      // belong to the previous shape.
      engine.run_frames(1);
      std::vector<AuditBox> boxes = audit_boxes(engine.world());
      // Confetti and flying coins cross everything for a moment, by design.
      for (AuditBox& b : boxes)
        b.decoration = b.decoration || b.name.find("/Particles/") != std::string::npos ||
                       b.name.find("/Confetti/") != std::string::npos ||
                       b.name.find("/CoinFlights/") != std::string::npos;
      // The banner has no object in the world, so its box is added by hand, as wide as the screen
      // and scaled like the canvas. It counts as painting, which makes a control or text
      // underneath it show up in the audit.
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
    // Back to the reference shape, with a frame to lay it out, so that the steps between two
    // audits run at the same size each time.
    Screen::set_size(1280, 720);
    engine.run_frames(1);
  }

  // Where a box of the scene shows on the screen (screen pixels): the rectangle around its
  // corners, clipped to the screen; empty when any corner is behind the camera or none shows.
  // `clipped` says whether some of it was off the screen.
  static ScreenRect on_screen(const Aabb& box, bool* clipped = nullptr) {
    const Camera* camera = Camera::main_camera();
    if (!camera || box.is_empty()) return {};
    ScreenRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int k = 0; k < 8; ++k) {
      const glm::vec3 corner{(k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                             (k & 4) ? box.max.z : box.min.z};
      const glm::vec3 p = camera->to_screen(corner);
      if (p.z <= 0) return {};
      r.min = glm::min(r.min, glm::vec2(p));
      r.max = glm::max(r.max, glm::vec2(p));
    }
    const glm::vec2 screen = Screen::size();
    if (clipped)
      *clipped = glm::any(glm::lessThan(r.min, glm::vec2(-1))) ||
                 glm::any(glm::greaterThan(r.max, screen + 1.0f));
    r.min = glm::max(r.min, glm::vec2(0));
    r.max = glm::min(r.max, screen);
    return r.max.x > r.min.x && r.max.y > r.min.y ? r : ScreenRect{};
  }

  // Checks at every shape that no part of the interface that paints hides more than `allowed`
  // of a thing in the scene as seen now (none at all: nor may the screen's edge cut it off).
  // Controls the player's hands need may be let off (the walking view's stick and buttons: the
  // player turns the view instead); the crosshair, which is only an outline, always is.
  void expect_clear(const std::string& screen,
                    const std::vector<std::pair<std::string, Aabb>>& things, bool controls_too,
                    float allowed = 0.25f) {
    for (glm::vec2 shape : kShapes) {
      Screen::set_size(static_cast<int>(shape.x), static_cast<int>(shape.y));
      Input::set_screen_size(shape);  // the cameras' aspect
      engine.run_frames(2);
      const std::vector<AuditBox> boxes = audit_boxes(engine.world());
      const std::string at = screen + " at " + std::to_string(static_cast<int>(shape.x)) + "x" +
                             std::to_string(static_cast<int>(shape.y)) + ": ";
      for (const auto& [name, box] : things) {
        bool clipped = false;
        const ScreenRect seen = on_screen(box, &clipped);
        const glm::vec2 size = seen.size();
        if (allowed == 0 && (clipped || size.x <= 0 || size.y <= 0))
          problems.push_back(at + name + " leaves the screen");
        if (size.x <= 0 || size.y <= 0) continue;
        for (const AuditBox& b : boxes) {
          if (!b.paints || b.color.a < 0.05f || b.decoration || b.modal) continue;
          if ((b.control && !controls_too) || b.name.find("/Aim") != std::string::npos) continue;
          const glm::vec2 lo = glm::max(seen.min, b.rect.min), hi = glm::min(seen.max, b.rect.max);
          const glm::vec2 over = glm::max(hi - lo, glm::vec2(0));
          const float hidden = over.x * over.y / (size.x * size.y);
          if (allowed == 0 ? over.x > 1 && over.y > 1 : hidden >= allowed)
            problems.push_back(at + b.name + " hides " + name);
        }
      }
    }
    Screen::set_size(1280, 720);
    Input::set_screen_size({1280, 720});
    engine.run_frames(2);
  }

  // The bounds of everything that can be hit under an object.
  static Aabb bounds_under(SceneObject& o) {
    Aabb all;
    for (Collider* c : o.transform().object().components_in_subtree<Collider>())
      if (const Aabb b = c->bounds(); !b.is_empty()) {
        all.expand(b.min);
        all.expand(b.max);
      }
    return all;
  }

  // For looking at the layouts: VX_LAYOUT_PICTURES=folder writes each screen audited there.
  static std::string file_name(std::string screen, glm::vec2 shape) {
    // "walking, paused" at 1600 becomes walking__paused_1600. The height can be left out because
    // it is the same for every shape. The cast is needed because isalnum is undefined for negative
    // characters.
    for (char& c : screen)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return screen + "_" + std::to_string(static_cast<int>(shape.x));
  }

  // Engine faults come first, then layout problems, one to a line; the tests print it when either
  // list has an entry.
  std::string report() const {
    std::string out;
    for (const FaultRecord& f : faults()) out += "fault in " + f.where + ": " + f.what + "\n";
    for (const std::string& p : problems) out += p + "\n";
    return out;
  }

  // Hidden objects too.
  SceneObject& named(std::string_view name) {
    // Searches only objects with a UiRect and returns the first match. On a miss it records a
    // failure and hands back a new object, so the reference stays valid and the test can go on.
    for (UiRect* r : engine.world().find_components<UiRect>(true))
      if (r->object().name() == name) return r->object();
    ADD_FAILURE() << "no " << name;
    return engine.world().create_object("missing");
  }

  SceneObject& named_object(std::string_view name) {
    // Unlike named, this asks the world itself, so it also finds objects without a UiRect, such as
    // the bench in the room.
    SceneObject* o = engine.world().find(name);
    if (!o) ADD_FAILURE() << "no " << name;
    return o ? *o : engine.world().create_object("missing");
  }

  // Stands the player 1.4 m from the collider, looking at its middle (or `lower` degrees under
  // it, which shows it higher in the view).
  void look_at(const Collider& target, float lower = 0) {
    const Aabb box = target.bounds();
    const glm::vec3 at = (box.min + box.max) * 0.5f;
    glm::vec3 away = glm::vec3(-at.x, 0, -at.z);
    away = glm::length(away) > 0 ? glm::normalize(away) : glm::vec3(0, 0, -1);
    const glm::vec3 feet = at + away * 1.4f - glm::vec3(0, at.y, 0);
    Transform& body = level().playerCapsule->transform();
    body.set_position(feet);
    const glm::vec3 d = at - (feet + glm::vec3(0, 1.6f, 0));
    body.set_euler({glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z))) + lower,
                    glm::degrees(std::atan2(d.x, d.z)), 0});
    engine.run_frames(5);
  }

  // Dereferenced without a check, as is the one below: call them only after load(1) has brought in
  // the level.
  LevelSceneController& level() { return *LevelSceneController::instance; }
  LevelUIController& ui() { return *LevelUIController::instance; }

  // The number is the place in ContentScene's list: 0 MainMenu, 1 Level, 2 Bench. A failed
  // assertion leaves only this function, so the calling test still runs on.
  void load(int scene) {
    ASSERT_TRUE(scenes.load_now(scene)) << to_text(scenes.last_errors());
    engine.run_frames(150);  // past the opening overlays
  }

  // The longest of the texts given.
  static std::string longest(const std::vector<std::string>& texts) {
    // Compares length in characters, not drawn width, and takes the first of equals. The list must
    // not be empty, as the end iterator would be dereferenced.
    return *std::max_element(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
  }

  // Accepts order `i` and enters the repair view at its parcel, as the interaction control does.
  Electronics& repair_view(int i) {
    level().OnClicK_DisplayTask(i);
    level().Level_Start();
    level().AcceptNotificationUI->set_active(false);
    level().ForceSetPositionAndRotation();
    // The hit is filled in by hand, in place of aiming at the parcel, and has to be set before
    // On_ClickInteract uses it. The order is shown and started first. Tests take the returned
    // device anew after each load.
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
    // The loop ends only because IncreasingIndex moves device.index on; a press that is refused
    // would repeat for ever. The pressed part is set anew each time to match the index. The field
    // is reached through its descriptor, so the cast above holds only while its type is
    // Ref<AssamblyPart>.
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
    // Takes in all devices, not just the one on the table, so every order is audited with the
    // worst name.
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
  named("TileNotice").set_active(true);
  audit("menu, a link not opened");
  named("TileNotice").set_active(false);
  menu.On_SettingPannel();
  engine.run_frames(60);
  audit("settings");
  named("SettingsNotice").set_active(true);
  audit("settings, a link not opened");
  named("SettingsNotice").set_active(false);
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
  // Each piece of garbage seen in the upper part of the view, where the instructions stand
  // until they have been read.
  engine.run_frames(360);
  Transform& garbage = level().GarbageCollection->transform();
  for (std::size_t i = 0; i < garbage.child_count(); ++i) {
    SceneObject& piece = garbage.require_child(i).object();
    look_at(*piece.component<Collider>(), 16);
    expect_clear("walking, first visit", {{piece.name(), bounds_under(piece)}}, false);
  }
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
  // clientButtons runs parallel to Client. In each row child 1 holds the name and child 2 the
  // short description.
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
  // The first notice is hidden so that the second is audited alone, not on top of it.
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
    expect_clear(order + "the repair view",
                 {{device.object().name(), bounds_under(device.object())}}, true);
    ui().ShowWarning(longest({"You Need To Select Screw Tool ", "You Need To Select Solder Tool ",
                              "You Need To Disassemble All Parts In order to Replace or Repair"}));
    audit(order + "a warning");
    take_apart(device);
    audit(order + "every part out");
    ui().ShowWarning("You Need To Disassemble All Parts In order to Replace or Repair");
    audit(order + "a warning with every part out");
    ui().WarningIMG->set_active(false);
    ui().ToggleDisAssamblePanel->require_component<FoldingPanel>().Toggle();
    audit(order + "the broken parts folded");
    ui().ToggleDisAssamblePanel->require_component<FoldingPanel>().Toggle();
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
  // A game over ends the job, so the winning half starts from a new level and a new device.
  load(1);
  Electronics& won = repair_view(1);
  level().HintIF_FirstTime->set_active(false);
  for (Parts& p : won.parts) p.Condition = true;
  level().FinalGameDecession();
  engine.run_frames(60);
  // Hidden by hand before the device test starts, or the win panel would be audited along with it.
  ui().GameWinUI->set_active(false);
  ui().GameCompleteTestDevice();
  engine.run_frames(200);
  EXPECT_FALSE(ui().Aim->object().active_in_tree()) << "the crosshair over the device test";
  audit("the device test");
  // Jumps to the end of the device test. The particles are audited 60 frames later and the pop-up
  // after 180 more, so the two waits can't be merged.
  level().skip_timeline();
  engine.run_frames(60);
  audit("the completion's particles");
  engine.run_frames(180);
  audit("the completion pop-up");
  // Closed first so that the pause panel is audited without the pop-up over it.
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
  lines.insert(lines.end(), {guide.carry_to_bin, guide.carry_home, guide.not_ready, guide.finished,
                             guide.wrong_part});
  guide.set_enabled(false);  // it writes the line of the step the bench is at
  guide.line->text = longest(lines);
  audit("the battery bench");
  guide.set_enabled(true);
  // The ring over the part to touch next, at every step there is one.
  Transform& ring = *guide.marker;
  for (int i = 0; i < static_cast<int>(guide.holder->items_List.size()); ++i) {
    Damage_part::INDEX = i;
    engine.run_frames(1);
    Aabb box;
    box.expand(ring.position() - glm::vec3(0.17f, 0.02f, 0.17f));
    box.expand(ring.position() + glm::vec3(0.17f, 0.02f, 0.17f));
    expect_clear("the battery bench", {{"the marker over part " + std::to_string(i), box}}, true,
                 0);
  }
  Damage_part::IsAssembling = true;  // the last cell fitted
  Damage_part::INDEX = -1;
  engine.run_frames(1);
  ASSERT_TRUE(guide.success->active_in_tree());
  audit("the battery bench, done");
  EXPECT_TRUE(problems.empty() && faults().empty()) << report();
}

}  // namespace
}  // namespace vx::test
