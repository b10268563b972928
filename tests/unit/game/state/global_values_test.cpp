/*
 * Checks GlobalValues against a real PrefsStore in a temp folder: its properties read and write
 * the bound store directly, and its statics are back at their starting values when a second engine
 * runs. The fixture opens and binds the store before each test.
 */
#include "game/state/global_values.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "temp_folder.h"

namespace {

class GlobalValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = vx::PrefsStore::open(dir / "prefs.sqlite");
    vx::Prefs::bind(store.get());
  }
  // Prefs is bound to a raw pointer, so it is unbound before the store is destroyed.
  void TearDown() override {
    vx::Prefs::bind(nullptr);
    store.reset();
  }
  vx::test::TempFolder dir{"global-values"};
  std::unique_ptr<vx::PrefsStore> store;
};

TEST_F(GlobalValuesTest, PropertiesReadTheirKeysWithTheirDefaults) {
  EXPECT_EQ(GlobalValues::currentMoney(), 0);
  EXPECT_EQ(GlobalValues::currentLevel(), 1);
  EXPECT_EQ(GlobalValues::gameRated(), 0);
  GlobalValues::currentMoney(40);
  GlobalValues::currentLevel(3);
  EXPECT_EQ(store->get_int("Money"), 40);
  EXPECT_EQ(store->get_int("level"), 3);
  EXPECT_FALSE(store->has_key("money")) << "keys are case-sensitive";
  store->set_int("level", 9);
  EXPECT_EQ(GlobalValues::currentLevel(), 9) << "nothing is cached";
}

TEST_F(GlobalValuesTest, GameRatedIsStoredAndSurvivesReopening) {
  GlobalValues::gameRated(1);
  vx::Prefs::bind(nullptr);
  store.reset();
  // A second store on the same file can know the value only from disk.
  store = vx::PrefsStore::open(dir / "prefs.sqlite");
  vx::Prefs::bind(store.get());
  EXPECT_EQ(GlobalValues::gameRated(), 1);
}

TEST_F(GlobalValuesTest, StaticsStartAtProgramStartValuesInEveryRun) {
  {
    vx::Engine first;
    GlobalValues::adsActive = true;
    GlobalValues::levelResetTimes = 4;
    GlobalValues::bannerID = "unit";
    EXPECT_TRUE(GlobalValues::adsActive);
  }
  // The first engine is gone here; the values set during its run must not carry over.
  vx::Engine second;
  EXPECT_FALSE(GlobalValues::adsActive);
  EXPECT_FALSE(GlobalValues::levelReset);
  EXPECT_EQ(GlobalValues::levelResetTimes, 0);
  EXPECT_EQ(GlobalValues::bannerID.value(), "");
  // The descriptor gives the static's address with no instance, so a write through it reaches the
  // same variable.
  const vx::FieldDesc* field = GlobalValues::class_desc().find_static("levelResetTimes");
  ASSERT_NE(field, nullptr);
  *static_cast<int*>(field->get(nullptr)) = 2;  // what a script's `set static` does
  EXPECT_EQ(GlobalValues::levelResetTimes, 2);
}

}  // namespace
