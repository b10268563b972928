#include "game/state/balance_text.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"
#include "platform/services/prefs_test_files.h"
#include "temp_folder.h"

namespace {

// A balance is a number once the stored one is known, and "?" while nothing of the store could
// be read (a plain 0 would look like lost savings).
TEST(BalanceTextTest, UnknownWhileTheStoreCannotBeRead) {
  vx::test::LogCapture quiet;
  vx::test::TempFolder dir{"balance"};
  const auto file = dir.path() / "prefs.sqlite";
  auto store = vx::PrefsStore::open(file);
  store->set_int("coins", 1000);
  vx::Prefs::bind(store.get());
  EXPECT_EQ(vx::game::balance_text(vx::Prefs::get_int("coins")), "1000");
  store.reset();

  // A file that is not ours and cannot be moved aside: nothing of it can be read.
  const auto folder_in_the_way = dir.path() / "blocked" / "prefs.sqlite";
  std::filesystem::create_directories(folder_in_the_way);
  store = vx::PrefsStore::open(folder_in_the_way, {std::chrono::milliseconds(0)});
  vx::Prefs::bind(store.get());
  ASSERT_FALSE(store->values_known());
  EXPECT_EQ(vx::game::balance_text(vx::Prefs::add_int("coins", 60)), "?");
  vx::Prefs::bind(nullptr);
  EXPECT_EQ(vx::game::balance_text(5), "?") << "no store: not the player's balance either";
}

}  // namespace
