#include "game/state/stored_keys.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(std::string(VX_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The docs' table of keys is read by people who look into a save: each key the game declares is
// a row of it, with the meaning the code gives.
TEST(StoredKeys, TheDocsListEveryKey) {
  const std::string docs = read_text("docs/prefs-and-log.md");
  ASSERT_FALSE(docs.empty());
  for (const vx::game::StoredKey& key : vx::game::keys::kSingle) {
    SCOPED_TRACE(key.name);
    const std::size_t row = docs.find(std::string("| `") + key.name + "` |");
    ASSERT_NE(row, std::string::npos);
    EXPECT_NE(docs.substr(row, docs.find('\n', row) - row).find(key.meaning), std::string::npos);
  }
  EXPECT_NE(docs.find(std::string("| `") + vx::game::keys::tile_at(0) + "`"), std::string::npos);
}

// The coin prompt asks for the price the repair takes.
TEST(StoredKeys, TheCoinPromptNamesTheRepairPrice) {
  const std::string level = read_text("content/scenes/Level.json");
  const std::string price = std::to_string(vx::game::kRepairPrice);
  EXPECT_NE(level.find("\"REPAIR THIS PART FOR " + price + " COINS?\""), std::string::npos);
  EXPECT_NE(level.find("\"PAY " + price + "\""), std::string::npos);
}

}  // namespace
