#pragma once

#include <array>
#include <cstddef>
#include <string>

// Every key the game keeps in the preferences store, declared once: its name as stored, its
// kind, what a read gives while it is absent and what it means. The game reads and writes keys
// through these names; the kill test and the docs take their list from here.
namespace vx::game {

enum class KeyKind { Int, Float };

struct StoredKey {
  const char* name;
  KeyKind kind;
  int when_absent;  // what a read gives while the key is absent (floats: the scene's value)
  const char* meaning;
};

namespace keys {

inline constexpr StoredKey kCleaned{"cleaned", KeyKind::Int, 0,
                                    "present once the workshop's garbage is cleared"};
inline constexpr StoredKey kHints{"ItemHint", KeyKind::Int, 5, "hints left"};
inline constexpr StoredKey kCoins{"coins", KeyKind::Int, 0, "the balance"};
inline constexpr StoredKey kLevelCount{"LevelCount", KeyKind::Int, 0,
                                       "orders won, less one; 5 or more offers every order again"};
inline constexpr StoredKey kFirstTime{"isfirsttime", KeyKind::Int, 0,
                                      "present once a repair has succeeded"};
inline constexpr StoredKey kMusicSlider{"slider1", KeyKind::Float, 0, "the music volume slider"};
inline constexpr StoredKey kInterfaceSlider{"slider2", KeyKind::Float, 0,
                                            "the interface volume slider"};
inline constexpr StoredKey kPromotionReset{"LatestAds1", KeyKind::Int, 0,
                                           "1 once the promoted tiles' order was first set"};
inline constexpr StoredKey kConditionFolded{"ConditionFolded", KeyKind::Int, 0,
                                            "1 while the repair view's condition list is folded"};
inline constexpr StoredKey kBrokenPartsFolded{"BrokenPartsFolded", KeyKind::Int, 0,
                                              "1 while the broken parts' tiles are folded"};
inline constexpr StoredKey kMoney{"Money", KeyKind::Int, 0, "kept, read by nothing"};
inline constexpr StoredKey kLevel{"level", KeyKind::Int, 1, "kept, read by nothing"};
inline constexpr StoredKey kGameRated{"gameRated", KeyKind::Int, 0, "kept, read by nothing"};

// Families of keys named by a number.
// Present once the order at that index is done: "0" to "5".
inline constexpr StoredKey kOrderDone{"", KeyKind::Int, 0, "present once that order is done"};
inline constexpr int kOrderKeys = 6;
// The promoted tile at each position: "AdsIndex0", "AdsIndex1", ...
inline constexpr StoredKey kTileAt{"AdsIndex", KeyKind::Int, 0,
                                   "the promoted tile at that position (absent: the position)"};

inline constexpr std::array kSingle{
    kCleaned,     kHints,           kCoins,          kLevelCount,      kFirstTime,
    kMusicSlider, kInterfaceSlider, kPromotionReset, kConditionFolded, kBrokenPartsFolded,
    kMoney,       kLevel,           kGameRated};

inline std::string order_done(int order_index) { return std::to_string(order_index); }
inline std::string tile_at(std::size_t position) {
  return std::string(kTileAt.name) + std::to_string(position);
}

}  // namespace keys

// Prices, rewards and limits of the game's economy.
inline constexpr int kRepairPrice = 5;   // coins for one broken part
inline constexpr int kCoinFloor = 10;    // a balance at or under this is topped up at the menu
inline constexpr int kCoinGift = 100;    // to this
inline constexpr int kHintsForAnAd = 2;  // hints a watched rewarded ad gives
inline constexpr int kOffersAgainAt =
    5;  // orders won less one, at which every order is offered again

}  // namespace vx::game
