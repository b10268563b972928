// Paying the repairs unlocks the assemble toggle by counting them, whatever the single-precision
// sum of the repair bar comes to.
#include <gtest/gtest.h>

#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vx::test::repair_payment {
namespace {

// The level's controllers, never woken, with just what a payment touches.
class RepairPayment : public ::testing::Test {
 protected:
  RepairPayment() {
    Prefs::bind(store.get());
    World& w = engine.world();
    SceneObject& manager = w.create_object("level");
    manager.set_active(false);
    ui = &manager.add_component<LevelUIController>();
    level = &manager.add_component<LevelSceneController>();
    LevelSceneController::instance = level;
    LevelUIController::instance = ui;
    ui->RepairFillBar = &w.create_object("bar").add_component<Image>();
    ui->CompCounterTxt = &w.create_object("paid").add_component<Label>();
    ui->AsableBtn = &w.create_object("toggle").add_component<Button>();
    level->PromptPannel = &w.create_object("prompt");
    level->CoinsTXTinInspection = &w.create_object("coins").add_component<Label>();
    clear_faults();
  }
  ~RepairPayment() override { Prefs::bind(nullptr); }

  // The end of disassembly with `broken` parts found, as the device leaves it.
  void found(int broken) {
    LevelSceneController::DamgeCount = broken;
    ui->TotalCounter = broken;
    ui->RepairFillBar->set_fill_amount(0);
    ui->AsableBtn->interactable = false;
    level->unlock_assembly_when_paid();
  }

  std::unique_ptr<PrefsStore> store = PrefsStore::open({});
  Engine engine;
  LevelUIController* ui = nullptr;
  LevelSceneController* level = nullptr;
};

// 12, 19, 23, 27 and 28 steps of 1/n in single precision end just below a full bar.
TEST_F(RepairPayment, TheLastPaymentUnlocksTheToggleForAnyCount) {
  for (int broken : {1, 3, 11, 12, 13, 19, 23, 27, 28}) {
    SCOPED_TRACE(broken);
    found(broken);
    EXPECT_FALSE(ui->AsableBtn->interactable);
    for (int paid = 1; paid < broken; ++paid) level->CoinsDecreaseinRepare();
    EXPECT_FALSE(ui->AsableBtn->interactable) << "one repair still unpaid";
    level->CoinsDecreaseinRepare();
    EXPECT_TRUE(ui->AsableBtn->interactable);
    EXPECT_EQ(ui->CompCounterTxt->text, std::to_string(broken));
    EXPECT_GT(ui->RepairFillBar->fill_amount, 0.9999f) << "the bar still shows the fraction";
  }
  EXPECT_EQ(Prefs::get_int("coins"), -5 * (1 + 3 + 11 + 12 + 13 + 19 + 23 + 27 + 28));
  EXPECT_TRUE(faults().empty());
}

TEST_F(RepairPayment, NothingBrokenUnlocksTheToggleWhenTheLastPartIsOut) {
  found(0);
  EXPECT_TRUE(ui->AsableBtn->interactable);
  EXPECT_EQ(ui->RepairFillBar->fill_amount, 0) << "nothing was paid";
}

}  // namespace
}  // namespace vx::test::repair_payment
